/*
 * Keeps the lists of one scene in step as creatures appear, change sides and die. A creature
 * enters through AddEntity, which also subscribes to its destruction; Join then moves it to a
 * side, and RemoveEntity takes it out at the end. The team list repeats what the blue and red
 * lists hold, so Join and Leave change it together with a side's list.
 */
#include "model/CreatedObjectsCollection.h"

#include <algorithm>

#include "model/CreatedObject.h"

namespace model {
namespace {

using List = CreatedObjectsCollection::List;

// Compares by address, so the emptied references of destroyed objects never match.
List::const_iterator Find(const List& list, const CreatedObject& object) {
    return std::find(list.begin(), list.end(), &object);
}

bool Holds(const List& list, const CreatedObject& object) { return Find(list, object) != list.end(); }

// Does nothing when the object is not in the list, so callers need not look first.
void RemoveFirst(List& list, const CreatedObject& object) {
    if (const auto found = Find(list, object); found != list.end()) list.erase(found);
}

}

void CreatedObjectsCollection::AddEntity(CreatedObject& entity) {
    _createdEntityObjects.emplace_back(entity);
    // The sides do not subscribe, so a creature has to come through here first for its death to
    // clear it from the lists.
    entity.OnObjectDestroy.Subscribe(*this, &CreatedObjectsCollection::OnObjectDestroy);
}

void CreatedObjectsCollection::AddBlueEntity(CreatedObject& entity) {
    Join(_blueEntityObjects, _redEntityObjects, entity);
}

void CreatedObjectsCollection::AddRedEntity(CreatedObject& entity) {
    Join(_redEntityObjects, _blueEntityObjects, entity);
}

void CreatedObjectsCollection::AddStaticObject(CreatedObject& object) {
    // Else the destroyed would pile up for as long as toys are spawned and deleted.
    std::erase(_createdStaticObjects, nullptr);
    _createdStaticObjects.emplace_back(object);
}

void CreatedObjectsCollection::RemoveEntity(CreatedObject& entity) {
    // The sides come first because a creature on one is also in the team list, and both places
    // have to be cleared.
    if (Holds(_redEntityObjects, entity)) {
        RemoveRedEntity(entity);
    } else if (Holds(_blueEntityObjects, entity)) {
        RemoveBlueEntity(entity);
    } else {
        RemoveFirst(_createdEntityObjects, entity);
    }
}

void CreatedObjectsCollection::RemoveBlueEntity(CreatedObject& entity) { Leave(_blueEntityObjects, entity); }

void CreatedObjectsCollection::RemoveRedEntity(CreatedObject& entity) { Leave(_redEntityObjects, entity); }

void CreatedObjectsCollection::RemoveStaticObject(CreatedObject& object) { RemoveFirst(_createdStaticObjects, object); }

void CreatedObjectsCollection::OnObjectDestroy(CreatedObject& entity) { RemoveEntity(entity); }

void CreatedObjectsCollection::Join(List& side, List& otherSide, CreatedObject& entity) {
    // Joining the same side again would otherwise put a second copy in both lists.
    if (Holds(side, entity)) return;
    // Leaving also drops the creature from the team list, so the addition below does not double
    // it. With 3 blue and 1 red, moving one blue across gives 2 and 2, and the team list stays at
    // 4.
    if (Holds(otherSide, entity)) Leave(otherSide, entity);
    side.emplace_back(entity);
    _teamEntities.emplace_back(entity);
    RemoveFirst(_createdEntityObjects, entity);
}

void CreatedObjectsCollection::Leave(List& side, CreatedObject& entity) {
    RemoveFirst(side, entity);
    RemoveFirst(_teamEntities, entity);
}

}
