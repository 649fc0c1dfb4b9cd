/*
 * Turns the text of a track layout into templates the engine can instantiate. Parse reads it line
 * by line into a plain TrackLayout, noting an error for a bad line and going on, and creates no
 * objects. Register logs those errors and registers a factory for each template that has a piece;
 * the factory calls Build on its own copy of the data. Build sets the pieces end to end along z,
 * turns their items into template copies, volumes and triggers, and joins the tutorial parts last.
 * Building leans on what parsing has checked, so the name tables and the code that acts on them
 * have to change together.
 */
#include "Content/Tracks/TrackLoader.h"

#include "Project/Scripts/Core/AudioTrack.h"
#include "Project/Scripts/Core/Constants.h"
#include "Project/Scripts/Core/LevelClient.h"
#include "Project/Scripts/Core/LevelManager.h"
#include "Project/Scripts/Core/MilestoneAchieved.h"
#include "Project/Scripts/Core/Player.h"
#include "Project/Scripts/Core/RotateFollowTarget.h"
#include "Project/Scripts/Core/Spawnner.h"
#include "Project/Scripts/Core/ThemePortal.h"
#include "Project/Scripts/Core/Track.h"
#include "Project/Scripts/Core/TrackSegment.h"
#include "Project/Scripts/Core/TriggerCollider.h"
#include "Project/Scripts/Core/TriggerSequence.h"
#include "Project/Scripts/Core/TutorialSequence.h"
#include "Project/Scripts/Enemy/BossEnemy/StopSpawning.h"
#include "Project/Scripts/Enemy/Enemy.h"

#include "Platform/Engine/Addressables/AssetCatalog.h"
#include "Platform/Engine/BoxCollider.h"
#include "Platform/Engine/Cameras/VirtualCamera.h"
#include "Platform/Engine/Feedback/FeedbackPlayer.h"
#include "Platform/Engine/Feedback/SetActiveFeedback.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/Resources.h"
#include "Platform/Engine/SpriteRenderer.h"
#include "Platform/Engine/TextForm.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace Content {

namespace {

using Item = TrackLayout::Item;
using ItemKind = TrackLayout::ItemKind;

// The parser refuses names that are not listed here. Each one needs its own branch in
// TriggerAction: a name added here alone would fall through to the last return there and act as
// "disarm".
const std::set<std::string> triggerActions = {"winmusic", "finish",    "celebrate",   "witchstart", "witchend",
                                              "bridge",   "bridgeend", "portal",      "portalexit", "dash",
                                              "punch",    "disarm",    "replayfinish"};
// Volumes that act on what enters them: StopSpawning holds a boss's rows while the boss is inside.
const std::set<std::string> volumeKinds = {"StopSpawning"};

// The portal's sprite colours (design data).
const std::vector<Engine::Color> portalColors = {
    {0.55f, 0.2f, 0.95f, 1.0f}, {0.1f, 0.75f, 0.95f, 1.0f}, {0.95f, 0.45f, 0.1f, 1.0f}};

// The tutorial's steps in their order: the statement's name, the step object and the hint its
// sequence shows (the gesture that passes the step).
struct TutorialStep {
    const char* name;
    const char* object;
    const char* hint;
};
// The position in this table is the step's index throughout: StepIndex returns it,
// TutorialParts::steps is filled by it, and the `fields` array in AddTutorial has to list its
// references in the same order.
const std::array<TutorialStep, TutorialSequence::StepCount> tutorialSteps = {{
    {"jump", "JumpSequence", "SwipeUpHint"},
    {"slide", "SlideSequence", "SwipeDownHint"},
    {"switchleft", "SwitchLeftSequence", "SwipeLeftHint"},
    {"switchright", "SwitchRightSequence", "SwipeRightHint"},
    {"tackle", "TackleSequence", "SwipeDownHint"},
    {"punch", "PunchSequence", "SwipeLeftHint"},
    {"powerup", "PowerUpSequence", "DoubleTapHint"},
}};

std::optional<std::size_t> StepIndex(const std::string& name)
{
    // Gives the row in the table, so "tackle" yields 4; an unknown name yields nothing, which the
    // parser reports.
    for (std::size_t i = 0; i < tutorialSteps.size(); ++i) {
        if (name == tutorialSteps[i].name) {
            return i;
        }
    }
    return std::nullopt;
}

// The villain's camera looks at it from this far toward the runner, at this height.
constexpr float VillainCameraDistance = 6.0f;
constexpr float VillainCameraHeight = 2.5f;
// Above the run's cameras (player 10, boss 20).
constexpr int VillainCameraPriority = 100;

bool IsTutorialPart(TrackLayout::ItemKind kind)
{
    // These kinds are accepted on tracks alone, and BuildPiece sends exactly these to
    // AddTutorialPart.
    return kind == TrackLayout::ItemKind::Step || kind == TrackLayout::ItemKind::Cinematic ||
           kind == TrackLayout::ItemKind::Villain;
}

// A type of its own, so that Parse catches bad statements and lets other exceptions through. The
// message carries no position; Parse puts the file and line in front.
struct ParseError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Far beyond any track's size, close enough that every position and lane converts safely.
constexpr double MaxMagnitude = 1.0e6;
// The longest row of pickups one statement may lay.
constexpr int MaxCount = 1000;

float Number(const std::string& key, const std::string& text)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // strtod stops at the first character it cannot use, so the whole text has to be consumed:
    // "1.5m" leaves "m" and is refused. Empty text needs its own test, because there the stopping
    // point is also the end.
    if (text.empty() || end != text.c_str() + text.size()) {
        throw ParseError(key + " is not a number: " + text);
    }
    // strtod accepts "inf" and "nan" and returns infinity on overflow. The finite test is needed
    // for "nan", which would pass the comparison with the limit.
    if (!std::isfinite(value) || std::fabs(value) > MaxMagnitude) {
        throw ParseError(key + " is out of range: " + text);
    }
    return static_cast<float>(value);
}

int Count(const std::string& text)
{
    const float value = Number("count", text);
    // Reading through Number means "3.0" and "1e2" are accepted as 3 and 100, while "2.5" fails
    // the floor test and "0" the range.
    if (value != std::floor(value) || value < 1.0f || value > static_cast<float>(MaxCount)) {
        throw ParseError("count must be a whole number from 1 to " + Engine::TextForm::Int(MaxCount) + ": " + text);
    }
    return static_cast<int>(value);
}

std::vector<float> Numbers(const std::string& key, const std::string& text)
{
    std::vector<float> out;
    std::stringstream parts(text);
    std::string part;
    // An empty part between two commas reaches Number and is refused there. Empty text gives an
    // empty list, which the caller has to check by size.
    while (std::getline(parts, part, ',')) {
        out.push_back(Number(key, part));
    }
    return out;
}

// The key=value fields of one statement; each may be read once, and any left unread is an error.
class Fields {
public:
    Fields(const std::vector<std::string>& tokens, std::size_t first)
    {
        for (std::size_t i = first; i < tokens.size(); ++i) {
            // Splitting at the first '=' lets a value contain another one. An empty value, as in
            // "y=", is stored here and refused later if it is read as a number.
            const std::size_t eq = tokens[i].find('=');
            if (eq == std::string::npos || eq == 0) {
                throw ParseError("expected key=value, found " + tokens[i]);
            }
            // emplace leaves an existing entry alone and reports false, which is how a repeated
            // key is noticed.
            if (!values_.emplace(tokens[i].substr(0, eq), tokens[i].substr(eq + 1)).second) {
                throw ParseError(tokens[i].substr(0, eq) + " given twice");
            }
        }
    }

    std::optional<std::string> Text(const std::string& key)
    {
        const auto found = values_.find(key);
        if (found == values_.end()) {
            return std::nullopt;
        }
        // Copied out before the erase, which destroys the stored string. Taking the field out of
        // the map is what lets Done see which fields nobody asked for.
        std::string value = found->second;
        values_.erase(found);
        return value;
    }
    float Float(const std::string& key, float fallback)
    {
        const auto text = Text(key);
        // The fallback stands in for an absent field only; one that is present but malformed still
        // throws.
        return text ? Number(key, *text) : fallback;
    }
    float Required(const std::string& key)
    {
        const auto text = Text(key);
        if (!text) {
            throw ParseError("missing " + key + "=");
        }
        return Number(key, *text);
    }
    // lane=-1|0|1 or x=; neither is the centre lane.
    float X()
    {
        // Both fields are taken before either is judged, so giving the two together is reported as
        // a conflict and not as an unknown field.
        const auto lane = Text("lane");
        const auto x = Text("x");
        if (lane && x) {
            throw ParseError("give lane= or x=, not both");
        }
        if (x) {
            return Number("x", *x);
        }
        if (!lane) {
            return 0.0f;
        }
        // LanePos holds the x positions of the three lanes in its x, y and z members, so lane=1
        // yields LanePos.z. With x= an item can stand anywhere between lanes.
        if (*lane == "-1") {
            return Constants::LanePos.x;
        }
        if (*lane == "0") {
            return Constants::LanePos.y;
        }
        if (*lane == "1") {
            return Constants::LanePos.z;
        }
        throw ParseError("lane must be -1, 0 or 1: " + *lane);
    }
    void Done() const
    {
        // To be called after a statement's last read and before the layout changes. A misspelt
        // key, or one that does not belong to the statement, is still in the map here and is
        // reported by name.
        if (!values_.empty()) {
            throw ParseError("unknown field " + values_.begin()->first + "=");
        }
    }

private:
    std::map<std::string, std::string> values_;
};

std::vector<std::string> Tokens(std::string line)
{
    // Everything from the first '#' on is dropped, even in the middle of a value, so names and
    // values cannot contain one.
    if (const std::size_t hash = line.find('#'); hash != std::string::npos) {
        line.erase(hash);
    }
    std::vector<std::string> out;
    std::stringstream words(line);
    std::string word;
    // Extraction splits on any whitespace, so tabs and the carriage return of a Windows line
    // ending leave no stray token. A blank or comment-only line gives an empty list.
    while (words >> word) {
        out.push_back(word);
    }
    return out;
}

std::optional<ItemKind> KindOf(const std::string& keyword)
{
    static const std::map<std::string, ItemKind> kinds = {
        {"pickup", ItemKind::Pickup}, {"obstacle", ItemKind::Obstacle},   {"enemy", ItemKind::Enemy},
        {"object", ItemKind::Object}, {"trigger", ItemKind::Trigger},     {"spawn", ItemKind::Spawn},
        {"step", ItemKind::Step},     {"cinematic", ItemKind::Cinematic}, {"villain", ItemKind::Villain},
        {"volume", ItemKind::Volume}};
    const auto found = kinds.find(keyword);
    // No value means the keyword is not an item kind, and Statement then reports it as unknown.
    return found != kinds.end() ? std::optional<ItemKind>(found->second) : std::nullopt;
}

// Reads one file statement by statement into `layout`.
class Parser {
public:
    explicit Parser(TrackLayout& layout) : layout_(layout) {}

    void Statement(const std::vector<std::string>& tokens, int line)
    {
        // Needs at least one token; Parse skips lines without any.
        const std::string& keyword = tokens[0];
        // A second word with '=' in it means that the name was left out, as in "piece start=0
        // end=10".
        if (tokens.size() < 2 || tokens[1].find('=') != std::string::npos) {
            throw ParseError(keyword + " needs a name");
        }
        const std::string& name = tokens[1];
        Fields fields(tokens, 2);
        // Each statement is read whole before it changes the layout, so a bad one leaves no trace.
        if (keyword == "track") {
            fields.Done();
            OpenTemplate(name, true);
            // A new track has no piece yet. Without this reset, an item written before its first
            // piece would be added to the last piece of the template before it.
            _piece = nullptr;
        } else if (keyword == "segment") {
            TrackLayout::Piece piece = ReadPiece(name, fields);
            OpenTemplate(name, false);
            _template->pieces.push_back(piece);
            _piece = &_template->pieces.back();
        } else if (keyword == "piece") {
            // A segment consists of the one piece its own statement describes, so further pieces
            // are accepted inside a track only.
            if (_template == nullptr || !_template->isTrack) {
                throw ParseError("piece outside a track");
            }
            TrackLayout::Piece piece = ReadPiece(name, fields);
            _template->pieces.push_back(piece);
            // Taken afresh after the push, which may move the vector's elements and leave an
            // earlier pointer dangling.
            _piece = &_template->pieces.back();
        } else if (keyword == "sky") {
            TrackLayout::Sky sky;
            sky.key = name;
            const auto color = fields.Text("color");
            // Without a color the sky is white. With three numbers alpha becomes 1, so
            // "0.5,0.6,0.9" is opaque.
            const std::vector<float> c = color ? Numbers("color", *color) : std::vector<float>{1.0f, 1.0f, 1.0f};
            if (c.size() < 3 || c.size() > 4) {
                throw ParseError("color takes r,g,b or r,g,b,a");
            }
            sky.color = Engine::Color(c[0], c[1], c[2], c.size() == 4 ? c[3] : 1.0f);
            sky.texture = fields.Text("texture");
            fields.Done();
            layout_.skies.push_back(sky);
        } else if (const auto kind = KindOf(keyword)) {
            AddItem(*kind, name, fields, line);
        } else {
            throw ParseError("unknown statement " + keyword);
        }
    }

private:
    void OpenTemplate(const std::string& name, bool isTrack)
    {
        // Names have to be unique within one layout, because each becomes the key of a registered
        // template.
        for (const auto& existing : layout_.templates) {
            if (existing.name == name) {
                throw ParseError("template " + name + " defined twice");
            }
        }
        layout_.templates.push_back({name, isTrack, {}});
        // Adding a template may move the others, so the pointer is renewed here, the one place
        // that adds them. Both callers set `_piece` right afterwards.
        _template = &layout_.templates.back();
    }

    static TrackLayout::Piece ReadPiece(const std::string& name, Fields& fields)
    {
        TrackLayout::Piece piece;
        piece.name = name;
        piece.start = fields.Required("start");
        piece.end = fields.Required("end");
        piece.x = fields.Float("x", 0.0f);
        piece.y = fields.Float("y", 0.0f);
        fields.Done();
        // The two values are distances to either side of the piece's origin: start=5 end=20 covers
        // local z from -5 to 20, 25 units in all. A start of 0 puts the origin at the near edge,
        // and a positive end keeps the length above zero.
        if (piece.start < 0.0f || piece.end <= 0.0f) {
            throw ParseError("a piece needs start >= 0 and end > 0");
        }
        return piece;
    }

    void AddItem(ItemKind kind, const std::string& name, Fields& fields, int line)
    {
        if (_piece == nullptr) {
            throw ParseError(name + " stands on no piece");
        }
        // Trigger and volume names are checked while parsing because they select code. Template
        // names are not: those templates may be registered later, so AddCopies looks them up when
        // a piece is built.
        if (kind == ItemKind::Trigger && triggerActions.count(name) == 0) {
            throw ParseError("unknown trigger action " + name);
        }
        if (kind == ItemKind::Volume && volumeKinds.count(name) == 0) {
            throw ParseError("unknown volume " + name);
        }
        if (IsTutorialPart(kind)) {
            CheckTutorialPart(kind, name);
        }
        Item item;
        item.kind = kind;
        item.name = name;
        item.line = line;
        item.x = fields.X();
        item.y = fields.Float("y", 0.0f);
        item.z = fields.Required("z");
        // Each kind reads just the fields it understands. A field of another kind, such as count=
        // on an obstacle, stays unread and is refused by Done below.
        if (kind == ItemKind::Pickup) {
            const auto count = fields.Text("count");
            item.count = count ? Count(*count) : 1;
            item.step = fields.Float("step", 0.0f);
        }
        if (kind == ItemKind::Obstacle) {
            item.tag = fields.Text("tag");
        }
        if (kind == ItemKind::Trigger || kind == ItemKind::Spawn || kind == ItemKind::Step ||
            kind == ItemKind::Cinematic || kind == ItemKind::Volume) {
            item.width = fields.Float("width", item.width);
        }
        if (kind == ItemKind::Volume) {
            item.depth = fields.Float("depth", item.depth);
            if (item.width <= 0.0f || item.depth <= 0.0f) {
                throw ParseError(name + " needs width > 0 and depth > 0");
            }
        }
        if (kind == ItemKind::Spawn) {
            item.ahead = fields.Required("ahead");
        }
        fields.Done();
        // The position of the last copy in a row: z=2 count=5 step=1.5 ends at 2 + 1.5 * 4 = 8,
        // which must not lie beyond the piece's end. With a count of 1 it is z itself.
        const float last = item.z + item.step * static_cast<float>(item.count - 1);
        if (item.z < -_piece->start || last > _piece->end) {
            throw ParseError(name + " lies outside its piece (z from -" + Engine::TextForm::Float(_piece->start) +
                             " to " + Engine::TextForm::Float(_piece->end) + ")");
        }
        _piece->items.push_back(item);
    }

    // One tutorial per track: each step, the closing volume and the villain at most once.
    void CheckTutorialPart(ItemKind kind, const std::string& name) const
    {
        // Build hands no TutorialParts to a standalone segment, so a tutorial item there would
        // have nowhere to go.
        if (!_template->isTrack) {
            throw ParseError(name + ": a tutorial belongs to a track");
        }
        if (kind == ItemKind::Step && !StepIndex(name)) {
            throw ParseError("unknown tutorial step " + name);
        }
        // Looks through the whole track so far, not just the current piece. Steps clash by name; a
        // second cinematic or villain clashes whatever it is called.
        for (const TrackLayout::Piece& piece : _template->pieces) {
            for (const Item& item : piece.items) {
                if (item.kind == kind && (kind != ItemKind::Step || item.name == name)) {
                    throw ParseError((kind == ItemKind::Step ? "tutorial step " + name : name) + " given twice");
                }
            }
        }
    }

    TrackLayout& layout_;
    // Both pointers lead into vectors owned by `layout_` and are null until a statement sets them.
    // Code that adds to those vectors has to renew them.
    TrackLayout::Template* _template = nullptr;
    TrackLayout::Piece* _piece = nullptr;
};

// --- building ----------------------------------------------------------------------------------

// The finish sequence of a piece, made with its effect objects on first use.
MilestoneAchieved& FinishOf(Engine::GameObject& piece)
{
    // The component on the piece serves as the record that the sequence exists, so "winmusic",
    // "finish" and "celebrate" triggers on one piece all act on the same one.
    if (auto* found = piece.GetComponent<MilestoneAchieved>()) {
        return *found;
    }
    auto& finish = piece.AddComponent<MilestoneAchieved>();
    // Each field's address is paired with its child's name so that one loop makes all three. The
    // children stay hidden until the sequence shows them.
    for (auto [field, child] : {std::pair{&finish.confetti, "Confetti"}, std::pair{&finish.victory, "Victory"},
                                std::pair{&finish.winCamera, "WinCamera"}}) {
        Engine::GameObject& go = Engine::GameObject::Create(child, &piece.transform());
        go.SetActive(false);
        field->Reset(&go);
    }
    finish.winSfxTrack.Reset(Engine::Resources::Load<AudioTrack>("WinTrack"));
    return finish;
}

ThemePortal& PortalOf(Engine::GameObject& piece)
{
    // The portal sits on a child and not on the piece, so it is looked up by the child's name.
    // That way "portal" and "portalexit" on one piece share it.
    if (Engine::Transform* found = piece.transform().Find("ThemePortal")) {
        return *found->gameObject().GetComponent<ThemePortal>();
    }
    Engine::GameObject& go = Engine::GameObject::Create("ThemePortal", &piece.transform());
    auto& portal = go.AddComponent<ThemePortal>();
    portal.portal.Reset(&go.AddComponent<Engine::SpriteRenderer>());
    portal.colors = portalColors;
    return portal;
}

template <typename T>
T& OwnOf(Engine::GameObject& piece)
{
    // Lets triggers that belong together, such as "witchstart" and "witchend", share one component
    // when they stand on the same piece.
    if (auto* found = piece.GetComponent<T>()) {
        return *found;
    }
    return piece.AddComponent<T>();
}

template <typename T>
std::function<void()> Call(T& target, void (T::*operation)())
{
    // The returned function may be kept longer than the target lives; through the Ref it then does
    // nothing.
    const Engine::Ref<T> ref(&target);
    return [ref, operation] {
        if (T* live = ref.get()) {
            (live->*operation)();
        }
    };
}

void PlayerCall(void (Player::*operation)())
{
    // The player is looked up when the trigger fires, so a track can be built before there is one.
    if (Player* player = Player::Instance()) {
        (player->*operation)();
    }
}

std::function<void()> TriggerAction(const Item& item, Engine::GameObject& piece)
{
    // Called while the piece is being built: it adds the component an action needs at once and
    // returns the call to make when the volume is entered.
    const std::string& action = item.name;
    if (action == "winmusic") {
        return Call(FinishOf(piece), &MilestoneAchieved::PlayWinMusic);
    }
    if (action == "finish") {
        return Call(FinishOf(piece), &MilestoneAchieved::PlayEffects);
    }
    if (action == "celebrate") {
        return Call(FinishOf(piece), &MilestoneAchieved::IsMilestoneAchieved);
    }
    if (action == "witchstart") {
        return Call(OwnOf<RotateFollowTarget>(piece), &RotateFollowTarget::RotateBackward);
    }
    if (action == "witchend") {
        return Call(OwnOf<RotateFollowTarget>(piece), &RotateFollowTarget::RotateForward);
    }
    if (action == "bridge") {
        return Call(OwnOf<RotateFollowTarget>(piece), &RotateFollowTarget::RotateUnderBridge);
    }
    if (action == "bridgeend") {
        return Call(OwnOf<RotateFollowTarget>(piece), &RotateFollowTarget::ResetRotateUnderBridge);
    }
    if (action == "portal") {
        return Call(PortalOf(piece), &ThemePortal::ActivateTrack);
    }
    if (action == "portalexit") {
        // Call fits operations without arguments, and this one takes the track. The track is
        // looked up when the trigger fires because Build adds the Track component after its
        // pieces, so it cannot be found yet here.
        const Engine::Ref<ThemePortal> ref(&PortalOf(piece));
        return [ref] {
            if (ThemePortal* portal = ref.get()) {
                portal->DeactivateTrack(portal->GetComponentInParent<Track>());
            }
        };
    }
    if (action == "dash") {
        // Turns the position back into a lane number: lane=1 set x to LanePos.z, which gives 1.
        // The cast drops the fraction, so an x short of a full lane gives 0.
        const int lane = static_cast<int>(item.x / Constants::LanePos.z);
        return [lane] {
            if (Player* player = Player::Instance()) {
                player->OnEnableDashMode(lane);
            }
        };
    }
    if (action == "punch") {
        return [] { PlayerCall(&Player::OnEnablePunchMode); };
    }
    if (action == "replayfinish") {
        // Once the tutorial is done its level plays as a plain course, and the closing cinematic
        // has nobody to end it: the level's own finish piece comes instead.
        return [] {
            const LevelManager* level = LevelManager::Instance();
            LevelClient* client = Engine::World::FindObjectOfType<LevelClient>();
            // Does nothing while a TutorialSequence is still in the world, since the tutorial then
            // has its own ending. The win segment test keeps the finish from being loaded a second
            // time.
            if (level == nullptr || client == nullptr || !level->IsLevelPlaying() || level->IsWinSegment() ||
                Engine::World::FindObjectOfType<TutorialSequence>() != nullptr) {
                return;
            }
            client->LoadWinSegment();
        };
    }
    // Stands for "disarm", the one action without a test of its own; the parser's name check keeps
    // other names from getting here.
    return [] { PlayerCall(&Player::OnDisableDashPunchMode); };
}

void AddTrigger(const Item& item, Engine::GameObject& piece)
{
    Engine::GameObject& volume = Engine::GameObject::Create("Trigger " + item.name, &piece.transform());
    volume.transform().SetLocalPosition({item.x, item.y, item.z});
    auto& box = volume.AddComponent<Engine::BoxCollider>();
    box.SetCenter({0.0f, 1.5f, 0.0f});
    // The width comes from the item, the rest is fixed: 3 high from the item's y upward and 1
    // deep, from half a unit before its z to half a unit after.
    box.SetSize({item.width, 3.0f, 1.0f});
    volume.AddComponent<TriggerCollider>().actions.Subscribe(TriggerAction(item, piece));
}

// The parts of a track's tutorial as its pieces are built, joined into one TutorialSequence last.
struct TutorialParts {
    // Indexed like tutorialSteps, with null where the track has no such step. The pointers do not
    // own the objects and are used during a single Build.
    std::array<Engine::GameObject*, TutorialSequence::StepCount> steps{};
    // Kept because the villain it has to show may stand on a later piece; AddTutorial sets the
    // target once all pieces are built.
    Engine::Feedbacks::FeedbackPlayer* cinematicFeedback = nullptr;
    TriggerSequence* cinematic = nullptr;
    Engine::GameObject* villain = nullptr;
    Engine::Cameras::VirtualCamera* villainCamera = nullptr;
    // Set by the first part that is added; without it Build makes no TutorialSequence.
    bool any = false;
};

Engine::GameObject& Volume(const std::string& name, const Item& item, Engine::GameObject& piece)
{
    // Carries the box alone; the caller adds the component that reacts to whatever enters it.
    Engine::GameObject& volume = Engine::GameObject::Create(name, &piece.transform());
    volume.transform().SetLocalPosition({item.x, item.y, item.z});
    auto& box = volume.AddComponent<Engine::BoxCollider>();
    box.SetCenter({0.0f, 1.5f, 0.0f});
    box.SetSize({item.width, 3.0f, 1.0f});
    return volume;
}

// A volume as deep along the track as the item says (the only kind is StopSpawning).
void AddVolume(const Item& item, Engine::GameObject& piece)
{
    Engine::GameObject& volume = Volume(item.name, item, piece);
    // Replaces the depth of 1 that Volume gives. The box is centred on the item, so z=10 depth=20
    // covers local z from 0 to 20.
    volume.GetComponent<Engine::BoxCollider>()->SetSize({item.width, 3.0f, item.depth});
    volume.AddComponent<StopSpawning>();
}

// A sequence shown while the game stands still: it counts real time.
Engine::Feedbacks::FeedbackPlayer& Showing(Engine::GameObject& owner, Engine::GameObject* target)
{
    auto& feedback = owner.AddComponent<Engine::Feedbacks::FeedbackPlayer>();
    feedback.SetTiming(Engine::Feedbacks::FeedbackPlayer::TimeMode::Unscaled);
    auto& show = feedback.AddFeedback<Engine::Feedbacks::SetActiveFeedback>();
    show.SetLabel("Show");
    // The target may be null here, as it is for the closing volume until AddTutorial fills it in.
    show.SetTarget(target);
    return feedback;
}

// A step is its volume with the feedback that shows the gesture's hint; the tutorial binds the
// volume to the step when it wakes. The closing volume's sequence shows the villain, who stands
// turned toward the runner, hidden until then, with its camera waiting off.
void AddTutorialPart(const Item& item, Engine::GameObject& piece, TutorialParts& parts)
{
    parts.any = true;
    if (item.kind == ItemKind::Step) {
        // The parser has refused unknown step names, so the index holds a value.
        const std::size_t index = *StepIndex(item.name);
        Engine::GameObject& step = Volume(tutorialSteps[index].object, item, piece);
        Engine::GameObject& hint = Engine::GameObject::Create(tutorialSteps[index].hint, &step.transform());
        hint.SetActive(false);
        Showing(step, &hint);
        step.AddComponent<TriggerCollider>();
        parts.steps[index] = &step;
        return;
    }
    if (item.kind == ItemKind::Cinematic) {
        Engine::GameObject& closing = Volume(item.name, item, piece);
        parts.cinematicFeedback = &Showing(closing, nullptr);
        // After the feedback player, which it takes when it is enabled.
        parts.cinematic = &closing.AddComponent<TriggerSequence>();
        return;
    }
    // What remains is the villain, as steps and the cinematic have returned above.
    Engine::GameObject& villain = Engine::GameObject::Create(item.name, &piece.transform());
    villain.transform().SetLocalPosition({item.x, item.y, item.z});
    villain.transform().SetEulerAngles({0.0f, 180.0f, 0.0f});
    villain.SetActive(false);
    Engine::GameObject& cameraObject = Engine::GameObject::Create(item.name + "Cam", &piece.transform());
    cameraObject.SetActive(false);
    auto& camera = cameraObject.AddComponent<Engine::Cameras::VirtualCamera>();
    camera.SetPriority(VillainCameraPriority);
    // The offset is kept in world axes, so the villain's half turn does not swing the camera round
    // behind it. With the villain at z 50 the camera stands at z 44, on the runner's side.
    camera.SetBinding(Engine::Cameras::VirtualCamera::BindingMode::WorldSpace);
    camera.SetFollowOffset({0.0f, VillainCameraHeight, -VillainCameraDistance});
    camera.SetFollow(&villain.transform());
    camera.SetLookAt(&villain.transform());
    parts.villain = &villain;
    parts.villainCamera = &camera;
}

void AddTutorial(Engine::GameObject& root, const TutorialParts& parts)
{
    if (parts.cinematicFeedback != nullptr) {
        // The villain can be null when the layout lacks one; CheckTutorials has noted that, and
        // the sequence then has nothing to show.
        parts.cinematicFeedback->GetFeedbackOfType<Engine::Feedbacks::SetActiveFeedback>()->SetTarget(parts.villain);
    }
    Engine::GameObject& holder = Engine::GameObject::Create("TutorialSequence", &root.transform());
    // Filled before it wakes, as a scene's saved values are.
    holder.SetActive(false);
    auto& tutorial = holder.AddComponent<TutorialSequence>();
    // In the same order and number as tutorialSteps, since the loop below pairs the two by index.
    // A step out of place would start under another step's gesture.
    Engine::Ref<Engine::GameObject>* fields[] = {&tutorial.jumpSequence,
                                                 &tutorial.slideSequence,
                                                 &tutorial.switchLeftSequence,
                                                 &tutorial.switchRightSequence,
                                                 &tutorial.tackleSequence,
                                                 &tutorial.punchSequence,
                                                 &tutorial.powerUp};
    for (std::size_t i = 0; i < parts.steps.size(); ++i) {
        fields[i]->Reset(parts.steps[i]);
    }
    tutorial.cinematicSequence.Reset(parts.cinematic);
    tutorial.zhurikCam.Reset(parts.villainCamera);
    holder.SetActive(true);
}

// A pooled copy of the template set down on the item's lane, `ahead` units from the runner, and
// set going: an enemy that would wait for a volume of its own is set off at once.
std::function<void()> SpawnAction(const Item& item)
{
    // The values are copied so that the returned function does not depend on the item it was made
    // from.
    const std::string key = item.name;
    const float x = item.x;
    const float ahead = item.ahead;
    return [key, x, ahead] {
        // Pools and player are looked up each time the volume is entered, and without either
        // nothing is spawned.
        Spawnner* pools = Spawnner::Instance();
        const Player* player = Player::Instance();
        if (pools == nullptr || player == nullptr) {
            return;
        }
        // The item's name serves both as the pool's key and as the prefab's name.
        Engine::GameObject* copy = pools->GetPoolPrefab(key, Engine::Prefab{key});
        if (copy == nullptr) {
            return;
        }
        // A world position, unlike the local ones of other items: with the runner at z 100,
        // ahead=-20 sets the copy down at z 80, behind it.
        copy->transform().SetPosition({x, 0.0f, player->Position().z + ahead});
        // Pooled templates are built inactive, so the copy is placed first, then woken, and told
        // to attack only after that. Copies without an Enemy component are just woken.
        copy->SetActive(true);
        if (Enemy* enemy = copy->GetComponent<Enemy>(); enemy != nullptr && !enemy->IsTriggered) {
            enemy->OnAttack();
        }
    };
}

void AddCopies(const Item& item, Engine::GameObject& piece, const std::string& where)
{
    // A missing template costs this item alone: it is logged with the name of the track or segment
    // and the line in the layout file, and the rest of the piece is still built.
    if (!Engine::Resources::HasTemplate(item.name)) {
        Engine::Debug::LogError(where + ":" + Engine::TextForm::Int(item.line) + ": no template " + item.name);
        return;
    }
    for (int i = 0; i < item.count; ++i) {
        Engine::GameObject* copy = Engine::Resources::Instantiate(item.name, &piece.transform());
        if (copy == nullptr) {
            return;
        }
        // Copies run along z from the first: z=4 step=2 count=3 puts them at 4, 6 and 8.
        copy->transform().SetLocalPosition({item.x, item.y, item.z + item.step * static_cast<float>(i)});
        // Set on the finished copy, so it overrides the tag that the template's own builder chose.
        if (item.tag) {
            copy->SetTag(*item.tag);
        }
    }
}

Engine::GameObject& BuildPiece(const TrackLayout::Piece& layout, Engine::Transform* parent, float z,
                               const std::string& where, TutorialParts* tutorial)
{
    Engine::GameObject& piece = Engine::GameObject::Create(layout.name, parent);
    // `z` is where the piece's origin goes, not its near edge; "Start" and "End" mark the edges at
    // -start and +end from there.
    piece.transform().SetLocalPosition({layout.x, layout.y, z});
    Engine::GameObject::Create("Start", &piece.transform()).transform().SetLocalPosition({0.0f, 0.0f, -layout.start});
    Engine::GameObject::Create("End", &piece.transform()).transform().SetLocalPosition({0.0f, 0.0f, layout.end});
    for (const Item& item : layout.items) {
        switch (item.kind) {
        case ItemKind::Trigger: AddTrigger(item, piece); break;
        case ItemKind::Spawn:
            Volume("Spawn " + item.name, item, piece)
                .AddComponent<TriggerCollider>()
                .actions.Subscribe(SpawnAction(item));
            break;
        case ItemKind::Volume: AddVolume(item, piece); break;
        case ItemKind::Step:
        case ItemKind::Cinematic:
        case ItemKind::Villain:
            // Null for a standalone segment, which has no tutorial to collect parts for.
            if (tutorial != nullptr) {
                AddTutorialPart(item, piece, *tutorial);
            }
            break;
        // Pickups, obstacles, enemies and objects are all copies of a named template.
        default: AddCopies(item, piece, where); break;
        }
    }
    // Added last: the piece takes what stands on it when it wakes.
    piece.AddComponent<TrackSegment>();
    return piece;
}

// A track with any tutorial part needs all of them; each missing one is reported, and the tutorial
// is built with what there is (a step without its volume never starts).
void CheckTutorials(TrackLayout& layout)
{
    // Runs after the last line, because the parts may be spread over a track's pieces in any
    // order. The errors therefore name the track and no line.
    for (const TrackLayout::Template& entry : layout.templates) {
        std::set<std::string> steps;
        bool any = false;
        bool cinematic = false;
        bool villain = false;
        for (const TrackLayout::Piece& piece : entry.pieces) {
            for (const Item& item : piece.items) {
                any = any || IsTutorialPart(item.kind);
                if (item.kind == ItemKind::Step) {
                    steps.insert(item.name);
                }
                cinematic = cinematic || item.kind == ItemKind::Cinematic;
                villain = villain || item.kind == ItemKind::Villain;
            }
        }
        if (!any) {
            continue;
        }
        std::vector<std::string> missing;
        for (const TutorialStep& step : tutorialSteps) {
            // Walking the table reports missing steps in tutorial order. A track that lacks just
            // "punch" gets one error, ending in "step punch".
            if (steps.count(step.name) == 0) {
                missing.push_back("step " + std::string(step.name));
            }
        }
        if (!cinematic) {
            missing.emplace_back("cinematic");
        }
        if (!villain) {
            missing.emplace_back("villain");
        }
        for (const std::string& part : missing) {
            layout.errors.push_back(layout.fileName + ": " + entry.name + " has a tutorial without its " + part);
        }
    }
}

} // namespace

TrackLayout TrackLoader::Parse(const std::string& fileName, const std::string& text)
{
    TrackLayout layout;
    layout.fileName = fileName;
    Parser parser(layout);
    std::stringstream lines(text);
    std::string line;
    // Blank and comment lines are counted too, so the number in an error matches the line in the
    // file.
    for (int number = 1; std::getline(lines, line); ++number) {
        const std::vector<std::string> tokens = Tokens(line);
        if (tokens.empty()) {
            continue;
        }
        try {
            // A statement that throws is recorded and the next line is read, so one pass lists the
            // errors of the whole file.
            parser.Statement(tokens, number);
        } catch (const ParseError& error) {
            layout.errors.push_back(fileName + ":" + Engine::TextForm::Int(number) + ": " + error.what());
        }
    }
    CheckTutorials(layout);
    return layout;
}

Engine::GameObject& TrackLoader::Build(const TrackLayout::Template& layout)
{
    if (!layout.isTrack) {
        // Needs at least one piece. A segment gets its piece in the statement that opens it, and
        // Register leaves out templates without any.
        return BuildPiece(layout.pieces.front(), nullptr, 0.0f, layout.name, nullptr);
    }
    Engine::GameObject& root = Engine::GameObject::Create(layout.name);
    TutorialParts tutorial;
    float z = 0.0f;
    for (std::size_t i = 0; i < layout.pieces.size(); ++i) {
        const TrackLayout::Piece& piece = layout.pieces[i];
        // From origin to origin is the last piece's end plus this one's start. With pieces of
        // start=0 end=20 and start=5 end=30 the origins are at 0 and 25, and the second one's near
        // edge, 25 - 5 = 20, meets the first one's end.
        z += i == 0 ? piece.start : layout.pieces[i - 1].end + piece.start;
        BuildPiece(piece, &root.transform(), z, layout.name, &tutorial);
    }
    root.AddComponent<Track>();
    // Joined after the loop, when parts from all pieces have been collected.
    if (tutorial.any) {
        AddTutorial(root, tutorial);
    }
    return root;
}

int TrackLoader::Register(const TrackLayout& layout)
{
    // Errors are logged here and not while parsing, and they do not hold back what was read
    // correctly.
    for (const std::string& error : layout.errors) {
        Engine::Debug::LogError(error);
    }
    int registered = 0;
    for (const TrackLayout::Template& entry : layout.templates) {
        // A track statement with no accepted piece after it ends up here. It is left out, which
        // keeps Build from being given an empty list.
        if (entry.pieces.empty()) {
            Engine::Debug::LogError(layout.fileName + ": " + entry.name + " has no piece");
            continue;
        }
        // The factory outlives `layout`, so it gets its own copy of the entry; the shared pointer
        // lets copies of the factory use one instance.
        auto shared = std::make_shared<TrackLayout::Template>(entry);
        Engine::Resources::RegisterTemplate(entry.name, [shared]() -> Engine::GameObject& { return Build(*shared); });
        // Registered in the catalogue under the same name, so that code loading by address reaches
        // the template as well.
        Engine::AddressableAssets::AssetCatalog::RegisterTemplate(entry.name, entry.name);
        ++registered;
    }
    for (const TrackLayout::Sky& sky : layout.skies) {
        Engine::AddressableAssets::AssetCatalog::RegisterMaterial(sky.key,
                                                                  Engine::Material(sky.key, sky.color, sky.texture));
    }
    // Counts templates alone; skies and skipped entries are not included.
    return registered;
}

} // namespace Content
