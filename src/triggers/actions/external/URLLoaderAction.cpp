/*
 * Sends a request on each run and turns the answer into a shared value and a follow-up action. The
 * request is built from the URL expression and the members of a data component, and onResult is
 * handed to the HTTP client as its callback. When the answer arrives, onResult decides between a
 * warning, actionOnFailed and publish, and actionOnSuccess runs only after publish has stored the
 * response, so that it can read it. The request under way is held in _request, which stop and
 * destroy empty together with the published value.
 */
#include "triggers/actions/external/URLLoaderAction.h"

#include "engine/components/DataComponent.h"
#include "engine/debug/Logger.h"
#include "foundation/markup/Json.h"
#include "platform/io/HttpClient.h"
#include "triggers/actions/CurrentActionData.h"

namespace dve {

namespace {

const Name loadedDataKey("loadedData");

} // namespace

void URLLoaderAction::describe(ClassBuilder<URLLoaderAction>& type)
{
    using Self = URLLoaderAction;
    type.named("com.orvane.dve.triggers.actions.URLLoaderAction")
        .extends<BaseAction>()
        .field("urlExpression", &Self::urlExpression)
        .field("dataComponentReference", &Self::dataComponentReference)
        .field("requestMethod", &Self::requestMethod)
        .field("responseDataFormat", &Self::responseDataFormat)
        .oneOf({RESPONSE_FORMAT_TEXT.str(), RESPONSE_FORMAT_JSON.str()})
        .field("actionOnSuccess", &Self::actionOnSuccess)
        .field("actionOnFailed", &Self::actionOnFailed)
        .staticProperty("RESPONSE_FORMAT_TEXT", [] { return RESPONSE_FORMAT_TEXT; })
        .staticProperty("RESPONSE_FORMAT_JSON", [] { return RESPONSE_FORMAT_JSON; });
}

Value URLLoaderAction::execute()
{
    const Ref<IEntity> source = entity();
    // With no URL or no entity nothing is sent, and a request already under way stays as it is.
    if (!urlExpression || !source)
        return {};
    clearStopped();
    const HttpRequest request{.url = getExpressionValue(urlExpression).toString(),
                              .method = requestMethod,
                              .variables = formVariables(*source)};
    // Assigning here lets go of the request from an earlier run, so its answer no longer counts.
    _request = HttpClient::instance().send(request, {this, &URLLoaderAction::onResult});
    return {};
}

void URLLoaderAction::updateGlobalExpressionProperty()
{
    // An empty text stands under the key until publish replaces it with a response.
    CurrentActionData::set(loadedDataKey, "");
}

void URLLoaderAction::clearGlobalExpressionProperty()
{
    CurrentActionData::erase(loadedDataKey);
}

void URLLoaderAction::stop()
{
    clearGlobalExpressionProperty();
    _request = nullptr;
    BaseAction::stop();
}

void URLLoaderAction::destroy()
{
    clearGlobalExpressionProperty();
    _request = nullptr;
    destroyAndDrop(urlExpression);
    destroyAndDrop(actionOnSuccess);
    destroyAndDrop(actionOnFailed);
    BaseAction::destroy();
}

FormVariables URLLoaderAction::formVariables(IEntity& source) const
{
    FormVariables variables;
    if (!dataComponentReference)
        return variables;
    const Value holder = source.getProperty(dataComponentReference);
    // The else below belongs to this if, since the loop is its whole body. A data component
    // without members therefore sends no variables and gives no warning, while a value of another
    // type is named in the log and the request still goes out.
    if (const auto* data = holder.as<DataComponent>())
        for (const auto& [name, value] : data->members().entries())
            variables.emplace_back(name.str(), value.toString());
    else
        Logger::warn(
            this, "execute",
            "URL Loader on entity [{}] can only send data from a Data Component. Ignoring supplied reference",
            source.name());
    return variables;
}

void URLLoaderAction::onResult(LoadResult& result)
{
    // A follow-up may send the next request.
    const Ref<PendingLoad> answered = std::exchange(_request, nullptr);
    // A refused request is only logged and runs neither follow-up. A success with an empty body
    // also runs neither, but it goes through publish first because of the order of the two tests.
    if (result.status == LoadResult::Status::Refused)
        Logger::warn(this, "execute", "{}", result.error);
    else if (!result.succeeded())
        runChild(actionOnFailed);
    else if (publish(asText(result.bytes)) && !result.bytes.empty())
        runChild(actionOnSuccess);
}

bool URLLoaderAction::publish(std::string_view response) const
{
    // The JSON is parsed before set is called, so a response that cannot be parsed leaves the
    // earlier value under the key.
    try {
        if (responseDataFormat == RESPONSE_FORMAT_TEXT)
            CurrentActionData::set(loadedDataKey, response);
        else if (responseDataFormat == RESPONSE_FORMAT_JSON)
            CurrentActionData::set(loadedDataKey, parseJson(response));
        return true;
    } catch (const FormatError& error) {
        Logger::warn(this, "execute", "The response is no JSON: {}", error.what());
        return false;
    }
}

} // namespace dve
