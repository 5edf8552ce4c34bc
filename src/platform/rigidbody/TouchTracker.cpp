/*
 * Turns the touches recorded during a step into end and begin events by comparing them with the
 * pairs that were still touching after the last step. Both lists are sorted by pair, so that each
 * lookup is a binary search. The recorded touches are dropped once the step is finished.
 */
#include "platform/rigidbody/TouchTracker.h"

#include <algorithm>

namespace dve {

namespace {

Ref<Arbiter> arbiterOf(const TouchTracker::Touch& touch)
{
    const auto arbiter = makeRef<Arbiter>();
    arbiter->body1 = touch.body1;
    arbiter->body2 = touch.body2;
    arbiter->normal = touch.normal;
    // Only a collision gets an array to fill, so a touch of another kind must come with a
    // pointCount of 0.
    if (touch.pair.kind == Interaction::Kind::Collision)
        arbiter->contacts = makeRef<Array>();
    for (std::size_t i = 0; i < touch.pointCount; ++i)
        arbiter->contacts->items.emplace_back(makeRef<Contact>(touch.points[i], touch.penetrations[i]));
    return arbiter;
}

Interaction interactionOf(const TouchTracker::Touch& touch, Interaction::Phase phase)
{
    return {phase, touch.pair.kind, touch.body1, touch.body2, touch.body1->userData.lock(),
            touch.body2->userData.lock(), {}};
}

} // namespace

void TouchTracker::finishStep(std::vector<Interaction>& news)
{
    std::ranges::sort(_touches, {}, &Touch::pair);
    reportEnds(news);
    reportBeginnings(news);
    _touches.clear();
}

void TouchTracker::reportEnds(std::vector<Interaction>& news)
{
    std::erase_if(_ongoing, [&](const Ongoing& ongoing) {
        const bool ended = !std::ranges::binary_search(_touches, ongoing.pair, {}, &Touch::pair);
        if (ended)
            news.push_back(ongoing.end);
        return ended;
    });
}

void TouchTracker::reportBeginnings(std::vector<Interaction>& news)
{
    // New pairs are appended behind the sorted ones, so only this first part can be searched.
    const std::size_t known = _ongoing.size();
    for (const Touch& touch : _touches) {
        if (std::ranges::binary_search(std::span(_ongoing).first(known), touch.pair, {}, &Ongoing::pair))
            continue;
        // Shapes of the same two bodies give equal pairs, adjacent after the sort: of touches A,
        // A, B, the second A only adds its arbiter to the first one's event.
        if (_ongoing.size() == known || _ongoing.back().pair != touch.pair) {
            _ongoing.push_back({touch.pair, interactionOf(touch, Interaction::Phase::End)});
            news.push_back(interactionOf(touch, Interaction::Phase::Begin));
        }
        news.back().arbiters.push_back(arbiterOf(touch));
    }
    if (_ongoing.size() > known)
        std::ranges::sort(_ongoing, {}, &Ongoing::pair);
}

} // namespace dve
