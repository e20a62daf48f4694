/*
 * Checks that mistakes in content are refused with a ContentError that says what is wrong, so they
 * show up on loading or building and not in play. The tests feed snippets of YAML to a TestWorld
 * and look for a fragment of the message. Two others load the shipped spawner settings and read a
 * dictionary that is stored as two parallel lists.
 */
#include "model/CreatedObject_SO.h"
#include "model/spawner/FactorySettings.h"
#include "support/TestWorld.h"

namespace model {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Contracts, AnEntryThatCannotBeSpawnedIsAContentErrorThatSaysWhatIsMissing) {
    support::TestWorld world;
    // The two rows with the same Vornel entry look for different fragments, so a single message
    // has to report both the absent components and the unset attackCenter.
    for (const auto& [fields, problem] : std::vector<std::pair<std::string, std::string>>{
             {"createdObjectType: Prop", "the entry 'Odd' has no model"},
             {"model: {components: [AudioSource]}", "the model of 'Odd' lacks Animator, CreatedObjectsEvents"},
             {"createdObjectType: Boss, model: {name: M}", "RagdollOperations"},
             {"createdObjectType: Entity2D, model: {name: M}", "SpriteRenderer"},
             {"createdObjectType: Vornel, model: {components: [CreatedObject]}", "lacks Mech, SphereCollider"},
             {"createdObjectType: Vornel, model: {components: [CreatedObject]}", "CreatedObject.attackCenter"},
             {"createdObjectType: Prop, NeedBoxColliderForProps: true, model: {name: M}", "lacks Visual"},
             {"createdObjectType: Ramp, model: {name: M}", "a first child"},
         }) {
        // The fields are pasted into a flow mapping, so a row must not bring outer braces of its
        // own.
        const std::string entry = "{modelName: Odd, " + fields + "}";
        EXPECT_THAT([&] { world.Asset<CreatedObject_SO>(entry); }, ThrowsMessage<ContentError>(HasSubstr(problem)));
    }
}

TEST(Contracts, ARootThatDoesNotSuitItsKindIsAContentError) {
    support::TestWorld world;
    const auto load = [&] {
        world.Asset<FactorySettings_SO>(R"(
            FactorySettings:
              ExplodeEffect: effects/explosion
              CreatedObjectEmojiPrefab: templates/badges/emoji
              CreatedObjectLevelPrefab: templates/badges/level
              Prefabs: {_keyData: [Entity2D], _valueData: [templates/roots/creature]})");
    };
    // The creature root serves other kinds, but Entity2D needs two more components, and the
    // message has to list both.
    EXPECT_THAT(load, ThrowsMessage<ContentError>(HasSubstr("Entity2D lacks Entity2dBehaviour, AudioSource")));
}

TEST(Contracts, TheShippedSpawnerHasARootForEveryKindThatIsSpawned) {
    support::TestWorld world;
    const auto& roots = world->GetContent().Load<FactorySettings_SO>("catalogue/spawner").FactorySettings.Prefabs;
    // Counts through the enum up to, but without, Url. This relies on values without gaps; a kind
    // added before Url needs a root, and one added after it is not looked at.
    for (int kind = 0; kind < static_cast<int>(CreatedObjectType::Url); ++kind) {
        EXPECT_TRUE(roots.contains(static_cast<CreatedObjectType>(kind))) << kind;
    }
}

TEST(Contracts, AListThatTheCodeDrawsFromMustBeLongEnough) {
    support::TestWorld world;
    // The last row raises maxLevel without adding sprites, so the template's own list becomes too
    // short for it.
    for (const auto& [yaml, problem] : std::vector<std::pair<std::string, std::string>>{
             {"components: [AudioSource, CreatedObjectsEvents: {clips: []}]", "'clips' must not be empty"},
             {"components: [AudioSource, StepSoundSource: {stepClips: []}]", "'stepClips' must not be empty"},
             {"components: [RagdollOperations: {refreshOnAwake: true}]", "no rigidbodies"},
             {"{template: templates/badges/emoji, components: [CreatedObjectEmoji: {idleEmojies: []}]}", "idleEmojies"},
             {"{template: templates/badges/level, components: [CreatedObjectLevel: {maxLevel: 9}]}", "levelSprites"},
         }) {
        // A plain reference for the lambda to capture, since a structured binding is not a
        // variable and some compilers refuse to capture one.
        const std::string& source = yaml;
        EXPECT_THAT([&] { world.Build(source); }, ThrowsMessage<ContentError>(HasSubstr(problem)));
    }
}

TEST(PairListDictionary, KeepsTheLastOfARepeatedKeyAndIgnoresTheSurplus) {
    support::TestWorld world;
    using Table = PairListDictionary<std::string, int>;
    // Keys and values pair up by position: a gets 1 and later 3, b gets 2, and c has no value left
    // and is dropped.
    const Node lists = Node::Parse("{_keyData: [a, b, a, c], _valueData: [1, 2, 3]}", "test");
    auto table = ReadAs<Table>(lists, {world->GetContent()});
    EXPECT_THAT(table, testing::UnorderedElementsAre(testing::Pair("a", 3), testing::Pair("b", 2)));

    // The old lists still hold a, so reading them afresh would bring it back. After PrepareToStore
    // the table's present content has to win.
    table.erase("a");
    SchemaOf<Table>().PrepareToStore(&table);
    SchemaOf<Table>().FinishLoading(&table, lists);
    EXPECT_THAT(table, testing::ElementsAre(testing::Pair("b", 2)));
}

}
}
