#pragma once

#include "platform/io/Address.h"
#include "platform/io/PendingLoad.h"
#include "triggers/actions/BaseAction.h"

namespace dve {

/// Sends an HTTP request, publishes the response as `Game.CurrentActionData.loadedData` and runs a follow-up.
///
/// Only the latest request counts, and only until the action is stopped.
class URLLoaderAction : public BaseAction {
    DVE_CLASS(URLLoaderAction)

public:
    static inline const Name RESPONSE_FORMAT_TEXT{"text"};
    static inline const Name RESPONSE_FORMAT_JSON{"json"};

    Value execute() override;
    void updateGlobalExpressionProperty() override;
    void clearGlobalExpressionProperty() override;
    void stop() override;
    void destroy() override;

    Ref<ExpressionReference> urlExpression;
    /// A data component whose members are sent as form variables.
    Ref<PropertyReference> dataComponentReference;
    std::string requestMethod = "POST";
    Name responseDataFormat = RESPONSE_FORMAT_TEXT;
    /// Runs after a response that has a body.
    Ref<IAction> actionOnSuccess;
    /// Runs after a transport error, or a status from 400.
    Ref<IAction> actionOnFailed;

private:
    FormVariables formVariables(IEntity& source) const;
    void onResult(LoadResult& result);
    /// False when the response is not in the expected format.
    bool publish(std::string_view response) const;

    Ref<PendingLoad> _request;
};

} // namespace dve
