/*
 * Carries http and https requests out with libcurl's multi interface, without a thread of its own:
 * transfers advance when the stage runs poll between frames. A request that is refused is answered
 * through a posted load, while an accepted one becomes a Transfer, which ties a curl easy handle
 * to the shared multi handle. Once curl reports its end, poll takes the result, removes the
 * Transfer and finishes the load. A Transfer holds its load weakly, so an answer reaches only a
 * load that is still held elsewhere.
 */
#include "platform/io/HttpClient.h"

#include "foundation/Strings.h"
#include "platform/io/Files.h"
#include "platform/stage/Diagnostics.h"
#include "platform/stage/Stage.h"

#include <curl/curl.h>

namespace dve {

namespace {

constexpr long maxRedirects = 10;
constexpr long connectSeconds = 15;
constexpr long firstErrorStatus = 400;

// The method becomes part of the request line, so a space or line break must not pass: "PROPFIND"
// does, "GET /" and an empty text do not. Capitals pass because the text is lowered first.
bool isToken(std::string_view text)
{
    constexpr std::string_view allowed = "abcdefghijklmnopqrstuvwxyz0123456789!#$%&'*+-.^_`|~";
    return !text.empty() && toLowerCase(text).find_first_not_of(allowed) == std::string::npos;
}

/// Why the request may not be sent; empty when it may.
std::string_view objectionTo(const HttpRequest& request)
{
    if (!isWebAddress(request.url))
        return "Only http and https addresses are allowed";
    return isToken(request.method) ? "" : "The request method is not valid";
}

LoadResult failure(LoadResult::Status status, std::string_view url, std::string_view cause)
{
    return {.status = status, .error = fmt::format("Cannot fetch {}: {}", url, cause)};
}

} // namespace

/// One request, from its start until its result is taken.
class HttpClient::Transfer {
public:
    Transfer(CURLM* multi, const HttpRequest& request, std::chrono::milliseconds timeLimit,
             const Ref<PendingLoad>& load)
        : load(load), _multi(multi), _url(request.url)
    {
        if (!_easy)
            throw IOError("Cannot start an HTTP request.");
        setLimits(timeLimit);
        setRequest(request);
        curl_easy_setopt(_easy, CURLOPT_WRITEFUNCTION, &Transfer::receive);
        // Curl keeps this address until the handle is removed, so a Transfer must stay where it
        // was made: it cannot be copied, and the client holds it by pointer.
        curl_easy_setopt(_easy, CURLOPT_WRITEDATA, &_body);
        curl_multi_add_handle(_multi, _easy);
    }
    Transfer(const Transfer&) = delete;

    ~Transfer()
    {
        // Libcurl wants a handle out of its multi handle before it is cleaned up.
        curl_multi_remove_handle(_multi, _easy);
        curl_easy_cleanup(_easy);
    }

    CURL* handle() const { return _easy; }

    LoadResult takeResult(CURLcode code)
    {
        if (code != CURLE_OK)
            return failure(LoadResult::Status::Failed, _url, curl_easy_strerror(code));
        long status = 0;
        curl_easy_getinfo(_easy, CURLINFO_RESPONSE_CODE, &status);
        // For curl a 404 is a transfer that went well, so the status decides here. After redirects
        // it is that of the last response.
        if (status >= firstErrorStatus)
            return failure(LoadResult::Status::Failed, _url, fmt::format("HTTP status {}", status));
        return {.bytes = std::move(_body)};
    }

    const Weak<PendingLoad> load;

private:
    // Curl takes a count other than the one it passed as an error and ends the transfer, so a body
    // that would outgrow maxFileSize comes out as Failed.
    static std::size_t receive(char* data, std::size_t, std::size_t count, void* target)
    {
        Bytes& body = *static_cast<Bytes*>(target);
        if (body.size() + count > maxFileSize)
            return 0;
        body.insert(body.end(), data, data + count);
        return count;
    }

    void setLimits(std::chrono::milliseconds timeLimit)
    {
        // The list of protocols binds redirects too. Certificates are checked by default.
        curl_easy_setopt(_easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(_easy, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(_easy, CURLOPT_MAXREDIRS, maxRedirects);
        curl_easy_setopt(_easy, CURLOPT_CONNECTTIMEOUT, connectSeconds);
        curl_easy_setopt(_easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeLimit.count()));
        // Without this, libcurl may use signals for timeouts, which concern the whole process.
        curl_easy_setopt(_easy, CURLOPT_NOSIGNAL, 1L);
    }

    void setRequest(const HttpRequest& request)
    {
        const std::string method = toUpperCase(request.method);
        const std::string form = encodeForm(request.variables);
        const bool hasBody = method != "GET" && method != "HEAD";
        // With the variable a=1, a GET carries it in the address and a POST in its body. Curl
        // copies both texts, so these locals may go.
        curl_easy_setopt(_easy, CURLOPT_URL, appendQuery(request.url, hasBody ? "" : form).c_str());
        if (method == "HEAD")
            curl_easy_setopt(_easy, CURLOPT_NOBODY, 1L);
        // This makes a POST of the type "application/x-www-form-urlencoded".
        if (hasBody)
            curl_easy_setopt(_easy, CURLOPT_COPYPOSTFIELDS, form.c_str());
        // The form fields have made the request a POST; a PUT, for example, keeps the body and
        // changes only the name.
        if (hasBody && method != "POST")
            curl_easy_setopt(_easy, CURLOPT_CUSTOMREQUEST, method.c_str());
    }

    CURLM* _multi;
    CURL* _easy = curl_easy_init();
    std::string _url;
    Bytes _body;
};

HttpClient::HttpClient()
{
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
    Stage::instance().betweenFrames.add({this, &HttpClient::poll});
}

HttpClient::~HttpClient()
{
    // The transfers take their handles out of the multi handle, so they must go before it does.
    _transfers.clear();
    curl_multi_cleanup(_multi);
    curl_global_cleanup();
}

Ref<PendingLoad> HttpClient::send(const HttpRequest& request, PendingLoad::Listener listener)
{
    if (const std::string_view objection = objectionTo(request); !objection.empty()) {
        const LoadResult refusal = failure(LoadResult::Status::Refused, request.url, objection);
        return PendingLoad::post([refusal] { return refusal; }, std::move(listener));
    }
    const auto load = makeRef<PendingLoad>(std::move(listener));
    _transfers.push_back(std::make_unique<Transfer>(_multi, request, timeLimit, load));
    return load;
}

void HttpClient::poll()
{
    if (_transfers.empty())
        return;
    int remaining = 0;
    curl_multi_perform(_multi, &remaining);
    while (const CURLMsg* ended = curl_multi_info_read(_multi, &remaining)) {
        const auto transfer = std::ranges::find(_transfers, ended->easy_handle, &Transfer::handle);
        LoadResult result = (*transfer)->takeResult(ended->data.result);
        // Taken before the erase, which destroys the weak reference. The listener runs after it,
        // as it may send a new request and so change the list of transfers.
        const Ref<PendingLoad> load = (*transfer)->load.lock();
        _transfers.erase(transfer);
        if (load)
            Diagnostics::guard([&] { load->finish(std::move(result)); });
    }
}

} // namespace dve
