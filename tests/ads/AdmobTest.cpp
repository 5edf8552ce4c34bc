/*
 * Runs the advert action from rules markup against a scripted ad extension. Tests play back the
 * extension's events and then check which adverts were created, which are visible and which
 * follow-up probes ran. Extension events reach the action through an adapter, which the last test
 * covers alone.
 */
#include "ads/AdmobAction.h"
#include "platform/ads/ScriptedAdExtension.h"
#include "platform/ads/kit/AdEvent.h"
#include "support/RulesTest.h"

namespace dve::test {
namespace {

using namespace markup;
using testing::Contains;
using Size = AdExtension::SizeCode;

std::string expression(std::string_view name, std::string_view text)
{
    return typed(name, "ExpressionReference", text);
}

const std::string banner = field("adType", "Banner");
const std::string hide = field("actionType", "hide");
// The inner quotes make string literals of the expression language. The two values join to the ad
// unit id "app/unit", while "unit" alone is the id by which banners are stored and events are
// sent.
const std::string keys = expression("appIdExpression", "'app'") + expression("adKeyExpression", "'unit'");

class AdmobTest : public RulesTest {
protected:
    /// An advert action with all three follow-ups.
    static std::string advert(const std::string& fields)
    {
        // The probes write their names to the trace when they run, and the names with "~" when
        // they are destroyed.
        return item("AdmobAction", fields + asField("action", probe("closed")) +
                                       asField("actionOnFailed", probe("failed")) +
                                       asField("actionOnClicked", probe("clicked")));
    }
    void request(const std::string& fields)
    {
        buildTrigger(advert(fields));
        fire();
    }
    void send(Name type, int times = 1)
    {
        for (int sent = 0; sent < times; ++sent)
            ads.send(type, "unit");
    }

    // Replaces the ad extension in the runtime before a test body builds its first action.
    ScriptedAdExtension& ads = Runtime::install<AdExtension, ScriptedAdExtension>();
};

// Built on `RulesTest` and not on `AdmobTest`, so the scripted extension is not installed. Two
// actions run, yet the message must come once.
TEST_F(RulesTest, OnTheDesktopAdvertsAreUnsupportedAndAHideIsHarmless)
{
    buildTrigger(item("AdmobAction", banner + hide) + item("AdmobAction", keys));
    fire();
    EXPECT_FALSE(AdmobAction::isSupported());
    EXPECT_THAT(takeMessages(), Contains("Admob Initialized!").Times(1));
}

TEST_F(AdmobTest, ABannerIsRequestedInItsSizeAndPlace)
{
    const auto size = [](int slot) { return field("adSizeIndex", std::to_string(slot)); };
    const std::string absolute = field("bannerLocation", "-1") + expression("bannerPositionXExpression", "5");
    // Rows give the extra fields, then the expected size, position and point; no size means that
    // no banner may be made. Size slot -1 takes width and height from expressions, so 468 by 60
    // gives `Size::Banner`. Location -1 takes a point, and needs both coordinates: with x alone
    // nothing is made.
    const std::tuple<std::string, std::optional<Size>, int, Point> cases[] = {
        {"", Size::Leaderboard, 2, {}},
        {size(1) + field("bannerLocation", "9"), Size::Banner, 9, {}},
        {size(2), Size::SmartBannerPortrait, 2, {}},
        {size(3), Size::FullBanner, 2, {}},
        {size(4), Size::MediumRectangle, 2, {}},
        {size(8), Size::SmartBanner, 2, {}},
        {size(9), Size::Banner, 2, {}},
        {size(-1) + expression("adSizeWExpression", "468") + expression("adSizeHExpression", "60"),
         Size::Banner,
         2,
         {}},
        {absolute + expression("bannerPositionYExpression", "7"), Size::Leaderboard, -1, {5, 7}},
        {absolute, std::nullopt, 0, {}},
        {size(5), std::nullopt, 0, {}},
    };
    for (const auto& [fields, code, position, point] : cases) {
        SCOPED_TRACE(fields);
        request(banner + keys + fields);
        subject->destroy();
        // Takes the banner out of the map, so that a later row which makes none cannot find this
        // one.
        const auto made = ads.banners.extract("unit");
        // Also ensures that `code` holds a value wherever it is dereferenced below.
        ASSERT_EQ(!made.empty(), code.has_value());
        if (!made)
            continue;
        const AdExtension::BannerRequest& asked = made.mapped().request;
        EXPECT_EQ(std::tie(asked.adUnitId, asked.size, asked.position, asked.point),
                  std::tuple("app/unit", *code, position, point));
    }
    // Two rows make no banner, but this message must come just once.
    EXPECT_THAT(takeMessages(), Contains("Incorrect Banner Size, Exiting...").Times(1));
}

TEST_F(AdmobTest, TheFirstLoadHidesOtherBannersAndAHideNeedsNoKeys)
{
    // Made directly on the extension, so the action under test has no part in it.
    ads.createBanner({.id = "older"});
    ads.showBanner("older");
    request(banner + keys);
    send(AdExtension::BANNER_LOADED);
    EXPECT_FALSE(ads.banners["older"].isVisible);
    EXPECT_TRUE(ads.banners["unit"].isVisible);
    // Only the first load hides other banners. This later one makes "older" visible and, as
    // checked below, leaves "unit" visible too.
    ads.send(AdExtension::BANNER_LOADED, "older");
    EXPECT_TRUE(ads.banners["older"].isVisible);

    // Has no keys. Its default request therefore changes nothing, whereas a hide needs just the
    // advert type and covers both banners.
    const auto hider = makeRef<AdmobAction>();
    hider->adType = "Banner";
    hider->execute();
    EXPECT_TRUE(ads.banners["unit"].isVisible);
    hider->actionType = "hide";
    hider->execute();
    EXPECT_FALSE(ads.banners["unit"].isVisible || ads.banners["older"].isVisible);

    // The adapter outlives an action that shared it.
    hider->destroy();
    fire();
    EXPECT_TRUE(ads.banners["unit"].isVisible);
    // One creation for "older" and one for "unit": showing a hidden banner again does not create
    // another.
    EXPECT_EQ(ads.creationCount, 2);

    // Both events are sent twice, but each follow-up may run once.
    for (const Name type : {AdExtension::BANNER_LEFT_APPLICATION, AdExtension::BANNER_CLOSED})
        send(type, 2);
    EXPECT_EQ(takeTrace(), "clicked closed");

    subject->destroy();
    // A listener left behind would let the extension call into a destroyed action.
    EXPECT_FALSE(ads.events.hasListeners());
    EXPECT_EQ(takeTrace(), "~closed ~failed ~clicked");
}

TEST_F(AdmobTest, AFailingAdvertIsRetriedThreeTimesWhateverSucceedsBetween)
{
    request(banner + keys);
    // Failures one and two, a load, then failure three use up the three retries without a
    // follow-up, so the load does not reset the count.
    send(AdExtension::BANNER_FAILED_TO_LOAD, 2);
    send(AdExtension::BANNER_LOADED);
    send(AdExtension::BANNER_FAILED_TO_LOAD);
    EXPECT_EQ(takeTrace(), "");
    // The fourth failure gives up and runs the follow-up; the two after it are ignored. That makes
    // one request and three retries, four creations.
    send(AdExtension::BANNER_FAILED_TO_LOAD, 3);
    EXPECT_EQ(takeTrace(), "failed");
    EXPECT_EQ(ads.creationCount, 4);

    // A new request gets its own three retries: 4 + 1 + 3 = 8.
    fire();
    send(AdExtension::BANNER_FAILED_TO_LOAD, 3);
    EXPECT_EQ(ads.creationCount, 8);
}

TEST_F(AdmobTest, AnInterstitialShowsOnceLoadedAndAPreloadedOneWaitsToBeAskedFor)
{
    // Without an `adType` the action asks for an interstitial.
    request(keys + field("autoPreload", "true"));
    ASSERT_EQ(ads.interstitial.value().adUnitId, "app/unit");
    send(AdExtension::INTERSTITIAL_LOADED);
    EXPECT_TRUE(ads.interstitial->isVisible);

    send(AdExtension::INTERSTITIAL_LEFT_APPLICATION);
    send(AdExtension::INTERSTITIAL_CLOSED);
    // This is the advert preloaded after the first was closed. Loading must not show it; the next
    // firing does.
    send(AdExtension::INTERSTITIAL_LOADED);
    EXPECT_EQ(takeTrace(), "clicked closed");
    EXPECT_FALSE(ads.interstitial.value().isVisible);
    fire();
    EXPECT_TRUE(ads.interstitial->isVisible);
}

TEST_F(AdmobTest, AfterGivingUpALaterInterstitialDoesNotPopUp)
{
    request(keys);
    // The first request and its three retries all fail, which ends the action's interest in
    // interstitials.
    send(AdExtension::INTERSTITIAL_FAILED_TO_LOAD, 4);
    EXPECT_EQ(takeTrace(), "failed");
    EXPECT_EQ(ads.creationCount, 4);

    // Created past the action, so its load event must not make the action show it.
    ads.createInterstitial("another");
    send(AdExtension::INTERSTITIAL_LOADED);
    EXPECT_FALSE(ads.interstitial->isVisible);
}

TEST_F(AdmobTest, TheAdapterResendsEventsWithTheirDataUntilItIsDisposedOf)
{
    const auto adapter = makeRef<AdmobAdapter>();
    std::string heard;
    for (const Name type :
         {AdEvent::BANNER_RECEIVED, AdEvent::BANNER_PRESENTED, AdEvent::INTERSTITIAL_PRESENTED})
        adapter->addEventListener(type, [&](Event& event) {
            heard += fmt::format("{}:{} ", event.type(), dynamic_cast<AdEvent&>(event).data);
        });
    ads.send(AdExtension::BANNER_LOADED, "a");
    ads.send(AdExtension::BANNER_OPENED, "b");
    ads.send(AdExtension::INTERSTITIAL_OPENED, "c");
    // Event "d" is sent after this and must be missing from what was heard.
    adapter->dispose();
    ads.send(AdExtension::BANNER_OPENED, "d");
    EXPECT_EQ(heard, "bannerReceived:a bannerPresented:b interstitialPresented:c ");
}

} // namespace
} // namespace dve::test
