// Gives the engine any bytes as one of the three files that the game reads at the start, and runs on them
// what the game runs, on a fresh engine with every type registered. The first byte chooses the file, the rest
// is its content:
//
//   0  levels/GlobalsDescriptor.xml: read, and its first globalObject's entity built, as the globals;
//   1  levels/LevelsDescriptor.xml: read by the level manager, which then loads level 0 (a small level file);
//   2  levels/level0.dvelevel: loaded as level 0 of a small descriptor, whose groups are built and its scene
//      view set up; then the other groups of the file are built, as the driver's `load` builds one, each
//      with the groups that it names, but none twice: first those that no group names, then those that are
//      left (groups that name each other), each unless it would build again a group that the level or an
//      earlier one has built. So a chain of groups, each naming the next, is built once from its head, as
//      the game builds it once, and not again from each of its links.
//
// (the byte's remainder by 3). A file of another kind is turned away as the game turns it away. Then, unless
// a fault of a file's content was named, with which the game ends at its start, what was built plays for a
// few frames, each a tick long and drawn as a window draws it, up to the quads that a GPU would be given and
// the picture of the stage's display list: so a fault that costs only in play, as a renderer's layer that the
// scene makes as it first shows the renderer, is reached too. A crash, a hang, a sanitizer's report, memory
// past libFuzzer's bound, an exception that escapes the level manager or the template manager, or one of
// another kind than the engine's errors from the globals' reading, is a finding, and so is an error that
// escapes a frame of play or its drawing; what the engine logs, and a fault that it says where it is written,
// is not.
//
// So is building the other groups when it makes more groups than twice those that the file holds: each is
// built once at most, and only a group that names itself through others is built a second time, inside its
// own build. The groups are counted as the engine leaves them, so this needs no clock. libFuzzer looks at its
// clock only every half of its timeout and a second (6 s for 10), so a run of up to 16 s may go unreported
// there, and a chain of 150 groups built again from each of its links takes 7 to 14 s.

#include "Finding.h"
#include "engine/DVE.h"
#include "engine/core/levels/LevelEvent.h"
#include "engine/core/levels/LevelManager.h"
#include "engine/core/levels/TemplateManager.h"
#include "engine/core/objects/DVGroup.h"
#include "engine/resource/ResourceManager.h"
#include "engine/resource/XMLResource.h"
#include "engine/serialization/Serializer.h"
#include "foundation/Scope.h"
#include "game/screens/BasicG2DGameScreen.h"
#include "platform/display/DisplayListLayer.h"
#include "platform/gpu/GpuSystem.h"
#include "platform/stage/Diagnostics.h"
#include "support/EngineRig.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>
#include <map>
#include <thread>
#include <unordered_set>

namespace {

using namespace dve;
using namespace dve::fuzz;

constexpr const char* globalsFile = "levels/GlobalsDescriptor.xml";
constexpr const char* levelsFile = "levels/LevelsDescriptor.xml";
constexpr const char* levelFile = "levels/level0.dvelevel";

// What stands in the place of the descriptor and the level file when they are not the fuzzed file: small, and
// of their kinds, so that every input reaches the building of a level.
constexpr std::string_view levels =
    "<LevelDescriptions><level index='0' name='Level0'>"
    "<file filename='levels/level0.dvelevel'/>"
    "<group name='Scene'/><group name='SceneEntities'/></level></LevelDescriptions>";
constexpr std::string_view level =
    "<things version='1'>"
    "<sceneView name='defaultSceneView' type='com.dorvik.gpu2D.SceneViewG2D'><width>800</width>"
    "<height>480</height></sceneView>"
    "<group name='Scene'><objectReference name='Box'/></group><group name='SceneEntities'/>"
    "<entity name='Box'><component name='Data' type='com.dorvik.engine.components.DataComponent'>"
    "<points type='int'>5</points></component></entity></things>";

/// Loads are decoded on threads of their own; so many frames, a millisecond apart, are plenty for a file in
/// memory, and bound the wait for a level that never completes.
constexpr int framesToWait = 500;

/// The frames of play: enough for what the level built to join the loop, tick, show in its scene and be
/// drawn, and for a few rounds of its rules, while a run stays short.
constexpr int framesToPlay = 8;

/// The groups inside the group, at any depth.
int groupsIn(const DVGroup& holder)
{
    int count = 0;
    std::vector<const DVGroup*> next{&holder};
    while (!next.empty()) {
        const DVGroup& group = *next.back();
        next.pop_back();
        for (int item = 0; item < group.length(); ++item)
            if (const auto* inner = dynamic_cast<const DVGroup*>(group.getItem(item))) {
                ++count;
                next.push_back(inner);
            }
    }
    return count;
}

/// One input, on an engine of its own, as the game starts on its stage.
class Run {
public:
    // Nothing but the three files in memory can be read.
    Run() { rig.assets.path = "/no-assets"; }

    void serve(const char* file, std::string_view content) { rig.assets.serve(file, content); }

    void readGlobals();
    void loadLevel();
    /// Those of the level file that level 0 does not build.
    void buildOtherGroups();
    /// Plays what was built for `framesToPlay` frames, unless the game would not start with these files.
    void play();

private:
    /// Runs frames until `ended`, or until it is clear that it will not be.
    void waitFor(const bool& ended);
    void onGlobalsLoaded(Resource& resource);
    void setUpView();
    void onLevelLoaded();
    static Ref<XMLResource> levelResource();
    /// The group and those that it names, and those that they name, as the level file gives them.
    std::unordered_set<std::string> groupsBuiltWith(const std::string& group) const;
    /// Builds the group, and counts the groups that its build makes.
    void build(const std::string& group);
    /// What a window does after a frame, without its GL: each GPU kit's quads, and the display list's
    /// picture.
    static void draw(QuadBatch& batch);
    /// Whether one of the three files has a fault of its content that was named, with which the game ends.
    static bool isAnyUnusable();

    test::EngineRig rig{test::EngineRig::Configuration::Development};
    Ref<SceneViewG2D> _view;
    bool _ended = false;
    /// What escaped the frames before the level was built.
    std::vector<std::string> _escaped;
    /// Null unless the level file is one of its kind.
    XmlNode _levelFile;
    /// Each group of the level file, with the groups that it names.
    std::map<std::string, std::vector<std::string>> _namedBy;
    /// What building the other groups may make, and has made.
    int _groupsAllowed = 0;
    int _groupsBuilt = 0;
};

void Run::waitFor(const bool& ended)
{
    for (int frame = 0; frame < framesToWait && !ended; ++frame) {
        rig.frame();
        if (!ended)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void Run::readGlobals()
{
    const auto onEnded = [this] { _ended = true; };
    DVE::resourceManager().load<XMLResource>(
        globalsFile,
        [this](Resource& resource) {
            _ended = true;
            onGlobalsLoaded(resource);
        },
        onEnded);
    waitFor(_ended);
}

void Run::onGlobalsLoaded(Resource& resource)
{
    // As the game reads them, which turns away a file without an entity.
    const XmlNode description = static_cast<XMLResource&>(resource).XMLData().child("globalObject");
    if (!description.child("entity"))
        return;
    const Ref<IEntity> globals = DVE::allocateEntity();
    try {
        Serializer::instance().deserialize(globals, description.child("entity"));
        globals->initialize({}, description.attribute("name"));
        DVE::GLOBAL_DYNAMIC_OBJECT().setMember("Globals", globals->Self());
    } catch (const Error&) {
        // A type that names no class ends the reading, and the game reports what escapes it.
    } catch (const std::exception& error) {
        finding(fmt::format("Reading the globals raised an exception of another kind: {}", error.what()));
    }
}

void Run::loadLevel()
{
    LevelManager& levels = DVE::levelManager();
    levels.addEventListener(LevelEvent::READY_EVENT, [this] {
        // The game ends when level 0 names no level file, and the loading goes on without it.
        const auto* files = DVE::levelManager().getlevelFiles(0);
        _ended = !files || files->empty();
    });
    levels.addEventListener(LevelEvent::LEVEL_PRE_LOAD_EVENT, [this] { setUpView(); });
    levels.addEventListener(LevelEvent::LEVEL_LOADED_EVENT, [this] { onLevelLoaded(); });
    levels.load(levelsFile, 0);
    DVE::resourceManager().load<XMLResource>(levelsFile, {}, [this] { _ended = true; });
    waitFor(_ended);
    if (const int escaped = Diagnostics::instance().escapedErrors; escaped > 0 && _escaped.empty())
        _escaped = rig.takeReports();
    if (!_escaped.empty())
        finding(fmt::format("Loading the level let errors escape:\n{}", fmt::join(_escaped, "\n")));
}

void Run::setUpView()
{
    // As the game screen does, with the view that it would make.
    if (!_view) {
        _view = makeRef<SceneViewG2D>();
        rig.stage.addChild(_view);
    }
    quillmoor::BasicG2DGameScreen::setUpView(_view);
}

void Run::onLevelLoaded()
{
    _ended = true;
    // The level's entities tick from here on, and what escapes them is the rules' business.
    if (Diagnostics::instance().escapedErrors > 0)
        _escaped = rig.takeReports();
    // The game's check that the level file is of its kind.
    if (const Ref<XMLResource> file = levelResource())
        _levelFile = TemplateManager::holdsThings(file->XMLData()) ? file->XMLData() : XmlNode();
}

Ref<XMLResource> Run::levelResource()
{
    return DVE::resourceManager().getResource(levelFile, classOf<XMLResource>()).as<XMLResource>();
}

std::unordered_set<std::string> Run::groupsBuiltWith(const std::string& group) const
{
    std::unordered_set<std::string> built{group};
    std::vector<std::string> next{group};
    while (!next.empty()) {
        const auto found = _namedBy.find(next.back());
        next.pop_back();
        if (found != _namedBy.end())
            for (const std::string& named : found->second)
                if (built.insert(named).second)
                    next.push_back(named);
    }
    return built;
}

void Run::buildOtherGroups()
{
    std::vector<std::string> groups;
    std::unordered_set<std::string> named;
    const std::vector<XmlNode> elements = _levelFile.children("group");
    _groupsAllowed = 2 * static_cast<int>(elements.size());
    for (const XmlNode& group : elements) {
        const std::string name = group.attribute("name");
        if (_namedBy.contains(name))
            continue;
        groups.push_back(name);
        std::vector<std::string>& references = _namedBy[name];
        for (const XmlNode& reference : group.children("groupReference"))
            references.push_back(reference.attribute("name"));
        named.insert(references.begin(), references.end());
    }
    std::unordered_set<std::string> built;
    if (const auto* levelGroups = DVE::levelManager().getlevelGroups(0))
        for (const std::string& group : *levelGroups)
            built.merge(groupsBuiltWith(group));
    // Those that no group names, each with the groups below it, and then those that are left.
    std::ranges::stable_partition(groups, [&](const std::string& group) { return !named.contains(group); });
    try {
        for (const std::string& group : groups) {
            std::unordered_set<std::string> with = groupsBuiltWith(group);
            if (std::ranges::any_of(with, [&](const std::string& one) { return built.contains(one); }))
                continue;
            built.merge(with);
            build(group);
        }
    } catch (const std::exception& error) {
        finding(fmt::format("Building a group raised an exception: {}", error.what()));
    }
}

void Run::build(const std::string& group)
{
    // Each group that a build makes goes into the group that is current, failed or not; so one of the
    // fuzzer's own holds what this build makes, and what no earlier build made.
    const Ref<DVGroup> holder = makeRef<DVGroup>();
    holder->initialize();
    const Ref<DVGroup> outer = DVE::currentGroup();
    {
        DVE::setCurrentGroup(holder.get());
        const ScopeExit restore([&] { DVE::setCurrentGroup(outer.get()); });
        DVE::templateManager().instantiateGroup(group);
    }
    _groupsBuilt += groupsIn(*holder);
    if (_groupsBuilt > _groupsAllowed)
        finding(fmt::format("Building the other groups made {} groups by the end of {}, where the level file "
                            "holds {}: some were built more than once.",
                            _groupsBuilt, group, _groupsAllowed / 2));
}

bool Run::isAnyUnusable()
{
    return std::ranges::any_of(std::array{globalsFile, levelsFile, levelFile}, [](const char* file) {
        const auto resource =
            DVE::resourceManager().getResource(file, classOf<XMLResource>()).as<XMLResource>();
        return resource && resource->isLoaded() &&
               (resource->provedUnusable() || Serializer::instance().hasFaultIn(resource->XMLData()));
    });
}

void Run::play()
{
    if (isAnyUnusable())
        return;
    const int escapedBefore = Diagnostics::instance().escapedErrors;
    QuadBatch batch;
    // A program that has failed plays no more.
    for (int frame = 0; frame < framesToPlay && !Diagnostics::instance().hasFailed(); ++frame) {
        rig.ticks(1);
        try {
            draw(batch);
        } catch (const std::exception& error) {
            finding(fmt::format("Drawing a frame raised an exception: {}", error.what()));
        }
    }
    if (Diagnostics::instance().escapedErrors > escapedBefore)
        finding(fmt::format("Playing the level let errors escape:\n{}", fmt::join(rig.takeReports(), "\n")));
}

void Run::draw(QuadBatch& batch)
{
    const Stage& stage = Stage::instance();
    const Matrix projection{2.0 / stage.stageWidth(), 0, 0, -2.0 / stage.stageHeight(), -1, 1};
    for (const Weak<GpuKit>& kit : GpuSystem::instance().kits())
        if (kit) {
            batch.clear();
            kit->draw(batch, projection);
        }
    DisplayListLayer::instance().picture();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const int chosen = data[0] % 3;
    const std::string_view content = asText(ByteSpan(data + 1, size - 1));
    Run run;
    if (chosen == 0) {
        run.serve(globalsFile, content);
        run.readGlobals();
    } else {
        run.serve(levelsFile, chosen == 1 ? content : levels);
        run.serve(levelFile, chosen == 2 ? content : level);
        run.loadLevel();
        if (chosen == 2)
            run.buildOtherGroups();
    }
    run.play();
    return 0;
}
