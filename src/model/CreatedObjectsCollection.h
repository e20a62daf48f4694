#pragma once

#include <vector>

#include "Prelude.h"

namespace model {

class CreatedObject;

/// The registry of one game scene. From its spawn to its death, a creature is in exactly one of the unteamed, blue and
/// red lists. It never creates, changes or destroys an object.
class CreatedObjectsCollection final : public Referable {
public:
    using List = std::vector<Ref<CreatedObject>>;

    /// The creatures without a side.
    List& CreatedEntityObject() { return _createdEntityObjects; }
    /// Props, ramps, vehicles and barrels. A destroyed one reads as an empty reference until the next is added, which
    /// clears all such out.
    const List& CreatedStaticObject() const { return _createdStaticObjects; }
    const List& BlueEntityObjects() const { return _blueEntityObjects; }
    const List& RedEntityObjects() const { return _redEntityObjects; }
    /// The blue and the red together.
    const List& TeamEntityObjects() const { return _teamEntities; }

    void AddEntity(CreatedObject& entity);
    void AddBlueEntity(CreatedObject& entity);
    void AddRedEntity(CreatedObject& entity);
    void AddStaticObject(CreatedObject& object);

    /// From whichever list holds it.
    void RemoveEntity(CreatedObject& entity);
    void RemoveBlueEntity(CreatedObject& entity);
    void RemoveRedEntity(CreatedObject& entity);
    void RemoveStaticObject(CreatedObject& object);

private:
    void OnObjectDestroy(CreatedObject& entity);
    void Join(List& side, List& otherSide, CreatedObject& entity);
    void Leave(List& side, CreatedObject& entity);

    List _createdEntityObjects;
    List _createdStaticObjects;
    List _blueEntityObjects;
    List _redEntityObjects;
    List _teamEntities;
};

}
