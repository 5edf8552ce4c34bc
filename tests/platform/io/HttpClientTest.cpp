#include "platform/io/HttpClient.h"

#include "support/LoopbackServer.h"
#include "support/PlatformTest.h"

namespace dve::test {

using namespace testing;

namespace {

using Status = LoadResult::Status;

class HttpClientTest : public PlatformTest {
protected:
    LoadResult fetch(const HttpRequest& request)
    {
        std::optional<LoadResult> outcome;
        // The returned handle must live until the answer is there: dropping it silences the
        // callback, as a test below shows.
        const auto load = HttpClient::instance().send(request, [&](LoadResult& result) { outcome = result; });
        EXPECT_FALSE(outcome) << "answered inside the call";
        EXPECT_TRUE(waitUntil([&] { return outcome.has_value(); }));
        // If the wait ran out, the check above has failed already, and an empty result keeps the
        // test from reading an absent value.
        return outcome.value_or(LoadResult());
    }

    LoopbackServer server;
};

} // namespace

TEST_F(HttpClientTest, VariablesAreEncodedIntoTheQueryOrTheBody)
{
    // The address has a query and a fragment. Variables for GET join the query with an ampersand,
    // ahead of where the fragment was, and the fragment is not sent.
    const std::string url = server.answer("/score", {.body = "thanks"}) + "?v=1#top";
    const FormVariables variables = {{"name", "a&b=c é\r\n"}, {"high score", "7"}};
    // A space becomes %20 and not a plus sign; é is encoded as its two UTF-8 bytes, C3 and A9.
    const std::string form = "name=a%26b%3Dc%20%C3%A9%0D%0A&high%20score=7";
    const std::string type = "application/x-www-form-urlencoded";

    for (const char* method : {"GET", "POST", "PUT"})
        EXPECT_EQ(asText(fetch({url, method, variables}).bytes), "thanks");

    EXPECT_THAT(server.requests(), ElementsAre(FieldsAre("GET", "/score?v=1&" + form, "", ""),
                                               FieldsAre("POST", "/score?v=1", type, form),
                                               FieldsAre("PUT", "/score?v=1", type, form)));
}

TEST_F(HttpClientTest, RedirectsAreFollowedOnlyWithinTheWebAndNotForEver)
{
    // Makes the server answer one path with a redirect and fetches that path.
    const auto redirect = [&](const std::string& path, const std::string& to) {
        return fetch({server.answer(path, {.status = 302, .location = to})});
    };
    // The inner answer is set up first, as the redirect needs its address.
    EXPECT_EQ(asText(redirect("/old", server.answer("/new", {.body = "here"})).bytes), "here");
    EXPECT_THAT(redirect("/local", "file:///etc/passwd").error, HasSubstr("Unsupported protocol"));
    EXPECT_THAT(redirect("/ftp", "ftp://127.0.0.1:1/").error, HasSubstr("Unsupported protocol"));
    // Redirects to itself, so only the limit on their number ends it.
    EXPECT_THAT(redirect("/loop", "/loop").error, HasSubstr("redirects"));
}

TEST_F(HttpClientTest, ErrorStatusesDeadPortsAndSilentServersFail)
{
    EXPECT_THAT(fetch({server.url("/absent")}),
                FieldsAre(Status::Failed, _, HasSubstr("/absent: HTTP status 404")));
    EXPECT_EQ(fetch({"http://127.0.0.1:1/"}).status, Status::Failed);

    // Set after the fetches above, which run with the usual limit. The stalled answer then fails
    // in 50 ms.
    HttpClient::instance().timeLimit = std::chrono::milliseconds(50);
    EXPECT_THAT(fetch({server.answer("/slow", {.stalls = true})}).error, HasSubstr("Timeout"));
}

TEST_F(HttpClientTest, UnsafeRequestsAreNeverSent)
{
    const std::string url = server.answer("/", {});
    // A line break in the address or the method would add header lines of its own to the request.
    // These are refused, as are a local file, an address without a scheme and an empty method, and
    // the caller still gets the result through its callback.
    const HttpRequest requests[] = {
        {"file:///etc/passwd"}, {"level.xml"}, {url + "\r\nX: y"}, {url, "GET / HTTP/1.1\r\nX:"}, {url, ""}};
    for (const HttpRequest& request : requests)
        EXPECT_EQ(fetch(request).status, Status::Refused) << request.method << ' ' << request.url;
    EXPECT_THAT(server.requests(), IsEmpty());
}

TEST_F(HttpClientTest, ADroppedRequestIsStillSentButNotAnswered)
{
    // The handle is dropped at the end of this statement. The request reaches the server all the
    // same, and its callback must not run.
    std::ignore = HttpClient::instance().send({server.answer("/dropped", {})}, [] { ADD_FAILURE(); });
    ASSERT_TRUE(waitUntil([&] { return !server.requests().empty(); }));
    // Waiting for a later answer gives the dropped one time to turn up, should it still be
    // delivered.
    EXPECT_TRUE(fetch({server.answer("/later", {})}).succeeded());
}

TEST_F(HttpClientTest, TheBrowserOpensOnlyWebAddresses)
{
    for (const char* address :
         {"HTTPS://example.org/?a=$(b)", "file:///etc/passwd", "--help", "javascript:1", ""})
        browser.open(address);
    // The scheme is matched without regard to case, and the address is passed on unaltered, its
    // shell characters included.
    EXPECT_THAT(browser.opened, ElementsAre("HTTPS://example.org/?a=$(b)"));
    EXPECT_EQ(browser.openedCount, 1);
}

/// A game played for days opens its share pages without end: the stand-in of the tests and the driver keeps
/// their count, and only the latest addresses.
TEST_F(HttpClientTest, TheBrowserStandInKeepsTheCountAndTheLatestAddressesOnly)
{
    const auto address = [](int page) { return fmt::format("https://example.org/{}", page); };
    for (int page = 0; page < 10'000; ++page)
        browser.open(address(page));
    EXPECT_EQ(browser.openedCount, 10'000);
    ASSERT_EQ(browser.opened.size(), RecordingBrowser::addressesKept);
    // The pages run from 0 to 9,999, so the oldest address kept is that of page 10,000 -
    // addressesKept.
    EXPECT_EQ(browser.opened.front(), address(10'000 - RecordingBrowser::addressesKept));
    EXPECT_EQ(browser.opened.back(), address(9'999));
}

} // namespace dve::test
