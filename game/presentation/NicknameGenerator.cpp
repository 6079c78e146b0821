/*
 * Hands out names and hangs labels on snakes. GenerateNickname draws from the built-in list and
 * asks IsInPlay whether a labelled snake holds the draw; CreateStickyNickname records the snake in
 * labelled_ and gives it a label bound to it. A name counts as taken only after that second step,
 * so each snake should be named and labelled before the next name is drawn, or two may get the
 * same one.
 */
#include "game/presentation/NicknameGenerator.h"

#include "game/common/SnakeInfo.h"
#include "game/presentation/NicknameController.h"
#include "platform/core/Random.h"
#include "platform/log/Log.h"

namespace Coilrush {
namespace {

// With 80 of 213 names taken, a draw hits a taken one about 38% of the time and three in a row
// about 5%, so reaching 32 is rare.
constexpr int kMaxNicknameDraws = 32;  // random draws before walking the list for a free name

// Handles for the bots: plain and compound words, monsters and myths, decorated words, and
// lower-case or all-capital handles, some with digits or underscores.
constexpr std::string_view kNicknames =
    "TrailBoom,BloodyKnight,SkullCrusher,Steelshot,IronHeart,Positron,Hurricane,Kraken,"
    "Minotaur,Leviathan,Reaper,Dread!!,NightFang,StormRider,FrostBite,VenomTail,ShadowCoil,"
    "GoldenScale,ThunderJaw,RustyBolt,NeonViper,EmberTooth,Quicksilver,Blizzard,Tempest,"
    "Cyclone,Avalanche,Meteor,Comet,Nebula,Quasar,Pulsar,Nova,Eclipse,Vortex,Inferno,Hydra,"
    "Basilisk,Griffin,Chimera,Cerberus,Phoenix,Wyvern,Gorgon,Manticore,Banshee,Golem,"
    "Wendigo,Kelpie,Cyclops,Valkyrie,Jormungand,Fenrir,Titan,Behemoth,Yeti,Goblin,Troll,"
    "Sphinx,Harpy,Siren,Dragon,Wraith,Specter,Ghoul,Havoc!!,Boom!,Zap!!,Yikes!,Whoosh!!,"
    "Chomp!,Gulp!!,Swerve!,Hiss!!,Snap!,Crunch!!,Rawr!,Bam!!,slinky,noodle,wiggles,zigzag,"
    "curly,twisty,loopy,squiggle,spaghetti,dizzy,sneaky,gobbler,nibbles,munch,yumyum,"
    "ZAPPER,TURBO,VENOM,BLAZE,RAPTOR,COBRA,MAMBA,PYTHON,VIPER,RATTLER,FANG,APEX,ONYX,"
    "coil_king,snek_lord,tail_chaser,x_viper_x,pixel_wyrm,moss_eater,neon.drift,sly.fox,"
    "nova.9,Viper99,Coil42,Fang07,Hex13,Zero0,Bolt88,Rex2000,Glitch404,Byte8,Nitro77,"
    "Blaze21,Echo3,CosmicWorm,SilverSting,PaperTiger,ToxicSludge,CrimsonCoil,JadeSerpent,"
    "AmberEye,StoneSkin,MidnightOwl,IronMaw,SteelFang,RazorTail,BoneSaw,WarDrum,BattleAxe,"
    "DoomBringer,GrimTide,SnakeBite,MambaJamba,LuckyDraw,WildCard,JackPot,HotShot,"
    "BigBang,FastLane,SpeedDemon,CaptainCoil,SirHissALot,LordNoodle,TinyTerror,GiantSlayer,"
    "NoodleArms,Wormhole,BlackHole,SunSpot,MoonShard,StarDust,DustDevil,SandStorm,"
    "RockSlide,MudSlinger,IceBreaker,FireStarter,WindWalker,PlasmaRay,LaserBeam,Ionizer,"
    "Neutrino,Electron,Photon,Graviton,Tachyon,Muon,Boson,red_hot,cool_cat,el_gato,"
    "lil_coil,slowmo,zoomzoom,hyperloop,turbo_tail,GG_EZ,NOOB_HUNTER,PRO_SNEK,MVP!!,LOL,"
    "BRB_,AFK_KING,Lvl99,GameOver,Rumble,Striker,Outlaw,Bandit,Rogue,Ranger,Nomad,Drifter,"
    "Prowler,Lurker,Hunter,Sniper,Ronin,Samurai,Shogun";

}  // namespace

std::string_view NicknameListText() {
    return kNicknames;
}

const std::vector<std::string_view>& NicknameEntries() {
    // The views point into kNicknames, a string literal that lasts as long as the process, so no
    // text is copied. Static initialisation runs the split once, on the first call.
    static const std::vector<std::string_view> entries = [] {
        std::vector<std::string_view> out;
        std::string_view rest = kNicknames;
        for (;;) {
            // For "Muon,Boson" the comma is at 4: "Muon" is stored and 5 characters are dropped.
            // Then find gives npos, substr takes the whole rest, "Boson", and the loop ends.
            const std::size_t comma = rest.find(',');
            out.push_back(rest.substr(0, comma));
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
        return out;
    }();
    return entries;
}

// ---- nicknames ----

std::string NicknameGenerator::GenerateNickname() {
    const auto& entries = NicknameEntries();
    const int count = static_cast<int>(entries.size());
    // Nothing else removes entries, so without this the list would grow with each snake labelled.
    std::erase_if(labelled_, [](const Engine::ObjectRef& r) { return !r.Alive(); });
    int i = Engine::Random::Range(0, count);
    // Some 80 snakes at most share 213 names: a handful of draws finds a free one, and
    // the walk after them ends the loop even in an arena that has used every name.
    for (int draw = 1; draw < kMaxNicknameDraws && IsInPlay(entries[i]); ++draw)
        i = Engine::Random::Range(0, count);
    // Goes on from the last draw and wraps from the last entry to the first. After count steps it
    // is back where it began, so with every name taken that draw is used.
    for (int step = 0; step < count && IsInPlay(entries[i]); ++step) i = (i + 1) % count;
    if (IsInPlay(entries[i]))
        Engine::Log::Warning("nicknames: every name is in play, \"" + std::string(entries[i]) +
                             "\" is shown twice");
    return std::string(entries[i]);
}

// Compares the nickname the snake carries now, so a renamed snake frees its old name. One already
// marked for destruction no longer counts, even if its object can still be reached.
bool NicknameGenerator::IsInPlay(std::string_view name) const {
    for (const Engine::ObjectRef& ref : labelled_) {
        const Engine::GameObject* go = ref.Get();
        if (!go || go->IsBeingDestroyed()) continue;
        if (const SnakeInfo* snake = go->GetComponent<SnakeInfo>();
            snake && snake->nickname == name)
            return true;
    }
    return false;
}

void NicknameGenerator::CreateStickyNickname(Engine::GameObject* actor) {
    if (!actor) {
        Engine::Log::Warning("nicknames: label asked for a missing snake, none created");
        return;
    }
    // Named even without a label, so its name stays its own.
    labelled_.push_back(actor->Ref());
    if (!stickyNamePrefab) {
        Engine::Log::Warning("nicknames: no label template, " + actor->name + " shows no name");
        return;
    }
    // Spawned at the snake's own position; the controller lifts it to its height in LateUpdate.
    Engine::GameObject* label = Engine::Instantiate(stickyNamePrefab, actor->transform.position());
    label->name = actor->name + "_Nickname";
    // Without a SnakeInfo the label is still made, with empty text.
    const SnakeInfo* snake = actor->GetComponent<SnakeInfo>();
    if (auto* controller = label->GetComponent<NicknameController>())
        controller->UpdateNicknameData(actor, snake ? snake->GetNickname() : std::string());
    else
        Engine::Log::Warning("nicknames: label template has no NicknameController");
    if (Engine::GameObject* parent = nicknameParent.Get())
        label->transform.SetParent(&parent->transform, true);
}

}  // namespace Coilrush
