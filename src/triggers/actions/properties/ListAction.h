#pragma once

#include "triggers/actions/BaseAction.h"

namespace dve {

/// Inserts, replaces or removes an entry of a `ListDataComponent`, or clears it.
class ListAction : public BaseAction {
    DVE_CLASS(ListAction)

public:
    /// Level data has this spelling.
    static inline const Name ACTIONTYPE_INSERT{"inserIntoList"};
    static inline const Name ACTIONTYPE_REPLACE{"replaceListItem"};
    static inline const Name ACTIONTYPE_REMOVE{"removeFromList"};
    static inline const Name ACTIONTYPE_CLEAR{"clearList"};

    Value execute() override;
    void destroy() override;

    Name actionType = ACTIONTYPE_INSERT;
    Ref<PropertyReference> listDataReference;
    int itemIndex = 0;
    /// The entry to insert or to put in place.
    Ref<ExpressionReference> dataReference;
};

} // namespace dve
