#include "game/content/characters/Bird.h"
#include "game/content/characters/Characters.h"

namespace quillmoor {

namespace {

struct Friend {
    const char* name;
    int milestone;
    int firstFrame;
    int zIndex;
    Point start;
    int entryX;
    double follow;
    double lean;
    // For the large, the medium and the small screen.
    std::vector<Home> homes;
    std::vector<Band> bands;
    std::vector<Point> outline;
    bool cheersForEggs = false;
    std::vector<std::string> harmlessUnlessRiding = {"RollingSnowBall", "Tree"};
};

std::vector<Friend> friends()
{
    // clang-format off
    return {
        {.name = "BirdGreen", .milestone = 5000, .firstFrame = 10, .zIndex = 9,
         .start = {-284, 398.35}, .entryX = -300, .follow = 0.085, .lean = 0.08,
         .homes = {{850, 680}, {525, 460}, {340, 295}}, .bands = {{310, 110}, {190, 70}, {110, 45}},
         .outline = {{-20, 15}, {-34, -12}, {-33, -50}, {-7, -80}, {31, -54}, {34, -12}, {28, 16}}},
        {.name = "BirdOrange", .milestone = 10000, .firstFrame = 20, .zIndex = 10,
         .start = {-387.9, 398.15}, .entryX = -440, .follow = 0.07, .lean = 0.07,
         .homes = {{750, 670}, {455, 455}, {285, 290}}, .bands = {{305, 125}, {185, 80}, {105, 50}},
         .outline = {{-19, 16}, {-37, -8}, {-31, -53}, {2, -73}, {31, -49}, {32, -11}, {26, 19}}},
        {.name = "BirdGuava", .milestone = 20000, .firstFrame = 15, .zIndex = 11,
         .start = {-492.5, 398.15}, .entryX = -580, .follow = 0.06, .lean = 0.07,
         .homes = {{650, 660}, {375, 450}, {230, 285}}, .bands = {{300, 130}, {185, 85}, {105, 55}},
         .outline = {{-21, 20}, {-36, -8}, {-33, -51}, {-4, -76}, {26, -52}, {30, -8}, {22, 21}},
         .cheersForEggs = true},
        {.name = "BirdBlack", .milestone = 30000, .firstFrame = 0, .zIndex = 12,
         .start = {-590.5, 396.6}, .entryX = -720, .follow = 0.05, .lean = 0.07,
         .homes = {{550, 650}, {300, 445}, {175, 280}}, .bands = {{290, 135}, {175, 85}, {95, 55}},
         .outline = {{-27, 14}, {-36, -8}, {-25, -51}, {4, -76}, {30, -51}, {31, -9}, {30, 20}}},
        {.name = "BirdPurple", .milestone = 40000, .firstFrame = 25, .zIndex = 13,
         .start = {-682, 400.35}, .entryX = -860, .follow = 0.04, .lean = 0.07,
         .homes = {{450, 640}, {225, 440}, {120, 275}}, .bands = {{280, 145}, {175, 90}, {95, 60}},
         .outline = {{-22, 16}, {-36, -7}, {-32, -37}, {-2, -74}, {28, -50}, {31, -9}, {22, 18}},
         .cheersForEggs = true},
        {.name = "BirdBlue", .milestone = 50000, .firstFrame = 5, .zIndex = 14,
         .start = {-789.7, 398.95}, .entryX = -1000, .follow = 0.03, .lean = 0.07,
         .homes = {{350, 630}, {150, 435}, {65, 270}}, .bands = {{275, 155}, {175, 95}, {95, 65}},
         .outline = {{-27, 11}, {-36, -13}, {-31, -50}, {-3, -83}, {32, -49}, {31, -14}, {21, 15}},
         .harmlessUnlessRiding = {"Tree"}},
    };
    // clang-format on
}

void addEntry(Template& bird, const Friend& row)
{
    const Condition earned = atLeast(score.path(), row.milestone);
    // A friend enters once it is left of x 0, and it used to cross that edge early in its entry, which ran to
    // completion. It then also outlasted a run quit during it, and pulled the friend onto the slope as the
    // next run began. So the entry rules hold from the moment the friend is left of x 0 until it has arrived,
    // and the end of the run cuts the entry short.
    bird.property("offStage", 1);
    bird.rule("EnterStageLeft_Away").whenAll(below("@Spatial.x", 0)).then(set("@Properties.offStage", 1));
    const Conditions waiting = {is("@Properties.offStage", 1), gameIs(gameRunning)};
    const auto enter = [](const std::string& from, double seconds) {
        return rideHome(from, seconds).then(set("@Properties.offStage", 0));
    };

    bird.rule("EnterStageLeft_Lrg")
        .whenAll(earned, screenIs(Screen::Large), waiting)
        .then(enter(fmt::format("setPoint({},  400 )", row.entryX), 2.6));
    onScreen(bird, Screen::Medium, "Logic_Scale_MED").then(scaleBirdTo(0.55), setHome(row.homes.at(1)));
    bird.rule("EnterStageLeft_Med")
        .whenAll(earned, screenIs(Screen::Medium), waiting)
        .then(enter("setPoint(-300,  400 )", 2.6));
    onScreen(bird, Screen::Small, "Logic_Scale_Sm")
        .whenAll(earned, waiting)
        .then(setHome(row.homes.at(2)), scaleBirdTo(0.4),
              enter(fmt::format("setPoint( {}, 250 )", row.entryX), 3));

    // The rule switches itself off, so a friend announces itself once a launch and not once a run.
    bird.rule("EnterStageAnnouncement")
        .whenAll(above("@Spatial.position.x", 0), soundEffectsOn())
        .then(playSound("StokedFriend.mp3"), set("@EnterStageAnnouncement.registerForTicks", 0));
}

Template friendBird(const Friend& row)
{
    Template bird = birdTemplate({
        .name = row.name,
        .firstFrame = row.firstFrame,
        .zIndex = row.zIndex,
        .start = row.start,
        .alpha = 0,
        .outline = row.outline,
        .outlineScale = 0.7,
        .home = row.homes.at(0),
        .bands = row.bands,
        .harmlessUnlessRiding = row.harmlessUnlessRiding,
        .snowballsFromEgg = 2,
        .cheersForEggs = row.cheersForEggs,
    });
    followRuns(bird).on(gameLoaded, setVelocity("setPoint( 0, 0 )").named("StopMoving"));
    addSteering(bird, "Logic_TouchDown", "#BirdRed.Properties.isTouching", row.follow, row.lean);
    addEntry(bird, row);
    return bird;
}

} // namespace

Templates friendBirds()
{
    return family(friends(), friendBird);
}

} // namespace quillmoor
