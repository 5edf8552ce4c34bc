#pragma once

#include <fmt/format.h>
#include <string>
#include <string_view>

/// The XML of rules, actions and machines in short, for `EngineRig::build`. Pieces are joined with +.
namespace dve::test::markup {

inline std::string field(std::string_view name, std::string_view content)
{
    return fmt::format("<{0}>{1}</{0}>", name, content);
}

inline std::string typed(std::string_view name, std::string_view type, std::string_view content = "")
{
    return fmt::format("<{0} type='{1}'>{2}</{0}>", name, type, content);
}

/// An entry of a list: an action, say.
inline std::string item(std::string_view type, std::string_view fields = "")
{
    return typed("_", type, fields);
}

/// An entry of a list as the value of a field instead: the child of a timer, say.
inline std::string asField(std::string_view name, std::string_view item)
{
    return fmt::format("<{0}{1}</{0}>", name, item.substr(2, item.size() - 6));
}

inline std::string component(std::string_view type, std::string_view name, std::string_view fields = "")
{
    return fmt::format("<component type='{}' name='{}'>{}</component>", type, name, fields);
}

inline std::string entity(std::string_view name, std::string_view components)
{
    return fmt::format("<entity name='{}'>{}</entity>", name, components);
}

/// A property condition, without the entry that a rule wants around it.
inline std::string comparison(std::string_view path, std::string_view operand, std::string_view comparand)
{
    return item("PropertyConditionData",
                field("toProperty", path) +
                    field("conditionalOperand", fmt::format("<![CDATA[{}]]>", operand)) +
                    field("valueProperty", comparand));
}

/// An entry of a rule's conditions.
inline std::string when(std::string_view path, std::string_view operand, std::string_view comparand)
{
    return field("_", asField("data", comparison(path, operand, comparand)));
}

inline std::string rule(std::string_view conditions, std::string_view actions,
                        std::string_view otherwise = "")
{
    return component("RulesComponent", "Rule",
                     field("conditionsList", conditions) + field("actionsList", actions) +
                         field("otherwiseActionsList", otherwise));
}

/// The component "Trigger".
inline std::string trigger(std::string_view eventType, std::string_view actions)
{
    return component("TriggerComponent", "Trigger",
                     field("eventType", eventType) + field("actions", actions));
}

/// An action that writes an expression's value.
inline std::string assign(std::string_view path, std::string_view expression)
{
    return item("PropertySetter", field("property", path) +
                                      typed("source", "ExpressionReference", expression) +
                                      field("propertyType", "Expression"));
}

/// The component "State"; each state is a `field` of its name.
inline std::string machine(std::string_view defaultState, std::string_view states)
{
    return component("FSMComponent", "State",
                     field("stateMachine", field("states", states) + field("defaultState", defaultState)));
}

/// The component "Map"; each list is `typed` as an Array under its state's name.
inline std::string logicMap(std::string_view machinePath, std::string_view lists)
{
    return component("LogicMapComponent", "Map",
                     field("stateMachineReference", machinePath) + field("logicMap", lists));
}

/// Templates E0 to E(depth - 1), each of whose data names the next twice: building E0 makes 2^depth - 1
/// entities.
inline std::string fanOfTemplates(int depth)
{
    std::string templates;
    for (int step = 0; step < depth; ++step)
        templates += fmt::format(
            "<template name='E{}'><component name='D' type='com.dorvik.engine.components.DataComponent'>{}"
            "</component></template>",
            step,
            step + 1 < depth ? fmt::format("<a objectReference='E{0}'/><b objectReference='E{0}'/>", step + 1)
                             : "");
    return templates;
}

} // namespace dve::test::markup
