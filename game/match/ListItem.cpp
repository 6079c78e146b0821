/*
 * Fills one leaderboard row: the values go into plain fields, which the snapshot reads, and into
 * three text widgets looked up through their handles, so a missing widget is skipped while the
 * fields still update.
 */
#include "game/match/ListItem.h"

#include "platform/core/GameObject.h"
#include "platform/ui/UIText.h"

namespace Coilrush {
namespace {

void Show(const Engine::Handle<Engine::UIText>& ui, std::string text, Engine::Color color) {
    if (Engine::UIText* t = ui.Get()) {
        t->text = std::move(text);
        t->color = color;
    }
}

}  // namespace

void ListItem::BuildListItemInstance(int _rank, const std::string& _playerName, int _score,
                                     Engine::Color _color) {
    rank = _rank;
    playerName = _playerName;
    score = _score;
    Show(rankUI, std::to_string(_rank), _color);
    Show(playerNameUI, _playerName, _color);
    Show(scoreUI, std::to_string(_score), _color);
}

void ListItem::MarkAsPlayer(bool isPlayer) {
    // The marker is switched only when its state differs, so repeated calls with the same value do
    // nothing.
    if (Engine::GameObject* marker = playerMarker.Get(); marker && marker->activeSelf() != isPlayer)
        marker->SetActive(isPlayer);
}

}  // namespace Coilrush
