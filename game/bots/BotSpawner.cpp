#include "game/bots/BotSpawner.h"

#include <algorithm>
#include <string>

#include "game/bots/CollisionChecker.h"
#include "game/common/MatchData.h"
#include "platform/core/Random.h"
#include "platform/log/Log.h"

namespace Coilrush {

void BotSpawner::ResetStatics() {
    instance.Reset();
    masterBotCounter = 0;
}

// ---- lifecycle ----

void BotSpawner::Awake() {
    instance = this;
    availableBotsInGame.clear();
    masterBotCounter = 0;
    CreateSpawnpoints();
}

void BotSpawner::Start() {
    StartCoroutine(SpawnBotCo(MatchData::state.initialSnakeCount));
}

// ---- spawning ----

void BotSpawner::CreateSpawnpoints() {
    availableSpawnPoints.clear();
    availableSpawnLocations.clear();
    if (!collisionChecker) Engine::Log::Warning("bots: spawner has no probe template");
    Engine::GameObject* parent = spawnLocationsParent.Get();
    for (int r = 0; r < kSpawnGridSize; ++r) {
        for (int c = 0; c < kSpawnGridSize; ++c) {
            const Engine::Vec3 p{
                MatchData::settings.minimumFieldX + kSpawnGridSpacing * static_cast<float>(c) +
                    static_cast<float>(edgeOffset),
                MatchData::settings.minimumFieldY + kSpawnGridSpacing * static_cast<float>(r) +
                    static_cast<float>(edgeOffset),
                0.0f};
            availableSpawnPoints.push_back(p);
            // A probe is still made without a template, so the two lists stay index-aligned;
            // it simply never reports anything but free.
            Engine::GameObject* probe = Engine::Instantiate(collisionChecker, p);
            // The names are labels only; (r + 1) * (c + 1) repeats across the grid.
            probe->name = "SpawnLocation-" + std::to_string((r + 1) * (c + 1));
            if (parent) probe->transform.SetParent(&parent->transform, true);
            availableSpawnLocations.push_back(probe->Ref());
        }
    }
}

Engine::Routine BotSpawner::SpawnBotCo(int amount) {
    for (int i = 0; i < amount; ++i) {
        co_await Engine::WaitForSeconds(kBotSpawnInterval);
        const int point = DrawFreeSpawnPoint();
        const Engine::Vec3 p = point >= 0 ? availableSpawnPoints[point] : Engine::Vec3{};
        if (p.Length() < 0.00001f) {
            // Tried again by a routine of its own, after its own wait; this attempt still
            // counts toward amount.
            StartCoroutine(SpawnBotCo(1));
            continue;
        }
        if (availableBotsPrefab.empty()) {
            Engine::Log::Warning("bots: spawner has no bot templates, no bot created");
            co_return;
        }
        ++masterBotCounter;
        const int pick = Engine::Random::Range(0, static_cast<int>(availableBotsPrefab.size()));
        Engine::GameObject* bot = Engine::Instantiate(availableBotsPrefab[pick], p);
        bot->name = "Bot-" + std::to_string(masterBotCounter);
        AddBot(bot);
        // The probe's last answer may be up to half a second old; until it looks again the
        // point is taken, or the next bot drawn to it would land on this one and both die.
        if (CollisionChecker* probe = ProbeAt(point)) probe->isFree = false;
    }
}

void BotSpawner::SpawnBotFromDeadSnake(int amount) {
    StartCoroutine(SpawnBotCo(amount));
}

Engine::Vec3 BotSpawner::GetFreeSpawnPoint() const {
    const int i = DrawFreeSpawnPoint();
    return i >= 0 ? availableSpawnPoints[i] : Engine::Vec3{};
}

int BotSpawner::DrawFreeSpawnPoint() const {
    if (availableSpawnPoints.empty()) return -1;
    const int i = Engine::Random::Range(0, static_cast<int>(availableSpawnPoints.size()));
    const CollisionChecker* checker = ProbeAt(i);
    if (!checker || !checker->isFree) return -1;
    // A bot never arrives on top of the player: the centre's points are kept clear around it.
    if (const Engine::GameObject* player = MatchData::GetMainPlayer())
        if (Engine::Distance(player->transform.position(), availableSpawnPoints[i]) <
            kPlayerSpawnClearance)
            return -1;
    return i;
}

CollisionChecker* BotSpawner::ProbeAt(int i) const {
    if (i < 0 || i >= static_cast<int>(availableSpawnLocations.size())) return nullptr;
    Engine::GameObject* probe = availableSpawnLocations[i].Get();
    return probe ? probe->GetComponent<CollisionChecker>() : nullptr;
}

// ---- live bots ----

void BotSpawner::AddBot(Engine::GameObject* obj) {
    if (obj) availableBotsInGame.push_back(obj->Ref());
}

void BotSpawner::DeleteBot(Engine::GameObject* obj) {
    if (!obj) return;
    const auto it = std::find(availableBotsInGame.begin(), availableBotsInGame.end(), obj->Ref());
    if (it != availableBotsInGame.end()) availableBotsInGame.erase(it);
}

}  // namespace Coilrush
