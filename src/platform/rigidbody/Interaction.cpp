/*
 * Registers `Contact` and `Arbiter` under their class names and binds each listed property to a
 * member, with no separate setter for any of them.
 */
#include "platform/rigidbody/Interaction.h"

namespace dve {

void Contact::describe(ClassBuilder<Contact>& type)
{
    type.named("Contact")
        .property("position", &Contact::position)
        .property("penetration", &Contact::penetration);
}

void Arbiter::describe(ClassBuilder<Arbiter>& type)
{
    type.named("Arbiter")
        .property("body1", &Arbiter::body1)
        .property("body2", &Arbiter::body2)
        .property("normal", &Arbiter::normal)
        .property("contacts", &Arbiter::contacts);
}

} // namespace dve
