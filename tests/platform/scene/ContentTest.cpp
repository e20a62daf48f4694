/*
 * Runs YAML content through its loader and checks both what is built and what is reported. The
 * fixture writes a config, one asset and one template to a temporary folder and registers two
 * small types, which the cases then refer to by name. Valid content is built in a TestWorld and
 * inspected as live objects; broken content is written as bad.yaml and goes through Problems(),
 * which returns messages. The last test applies the same check to the content the game ships.
 */
#include "platform/scene/ContentCheck.h"
#include "support/TestWorld.h"

namespace support {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Bulb : Asset {
    static void Describe(Schema<Bulb>& schema) {
        schema.Field("watts", &Bulb::watts).Required();
        schema.Field("spare", &Bulb::spare);
        // The file holds watts and the running game uses milliwatts, so the two hooks must mirror
        // each other: loading 60 gives 60000, storing 60000 gives 60. The division is on integers,
        // so a part of a watt is lost: 3999 is stored as 3.
        schema.AfterLoading([](Bulb& bulb) { bulb.milliwatts = bulb.watts * 1000; });
        schema.BeforeStoring([](Bulb& bulb) { bulb.watts = bulb.milliwatts / 1000; });
    }

    int watts = 0;
    int milliwatts = 0;
    // bright.yaml names itself here, so a loader has to cope with an asset that refers to itself
    // while it is still being read.
    const Bulb* spare = nullptr;
};

struct Lamp : Component {
    static void Describe(Schema<Lamp>& schema) {
        schema.Field("power", &Lamp::power).AtLeast(0);
        schema.Field("color", &Lamp::color);
        schema.Field("bulb", &Lamp::bulb);
        schema.Field("moth", &Lamp::moth);
        schema.Field("twin", &Lamp::twin);
        schema.Field("onFlip", &Lamp::OnFlip);
        schema.Action("Dim", &Lamp::Dim);
        schema.Command("Switch Off", [](Lamp& lamp) { lamp.power = 0; });
    }

    // Keeps the twin's power as it was at creation. A value other than 0 proves that references
    // were bound and fields filled in before OnCreate ran.
    void OnCreate() override { twinPowerAtCreation = twin ? twin->power : 0; }
    void Dim() { power /= 2; }

    float power = 1;
    Color color;
    const Bulb* bulb = nullptr;
    TemplateOf<Lamp> moth;
    Ref<Lamp> twin;
    Event<> OnFlip;
    float twinPowerAtCreation = 0;
};

struct Contents : testing::Test {
    Contents() {
        types.Add<Lamp, Bulb>();
        // The order of the layers gives their index, so Toys is 1. The palette is what lets a lamp
        // say "color: red".
        folder.Write("config.yaml", "world: {layers: [Default, Toys]}\npalette: {red: '#ff0000'}");
        folder.Write("bright.yaml", "{type: Bulb, watts: 60, spare: bright}");
        // The default power of 4 is used twice, as Left's negative x and as Right's power. Left's
        // onFlip lists two actions: Dim on Right, then Deactivate on its own object.
        folder.Write("pair.yaml", R"(
parameters: {power: 4}
layer: Toys
children:
  - {name: Left, position: [-$power, 0, 0], components: [Lamp: {twin: Right, color: red, onFlip: [Right:Dim, Deactivate]}]}
  - {name: Right, components: [Lamp: {power: $power, bulb: {watts: 5}}]}
)");
    }

    std::vector<std::string> Problems() {
        // A new Content for each call, so a file rewritten since the last call is read afresh.
        Content content(folder.Path(), WithEngineTypes(types));
        return CheckContent(content).Problems();
    }

    TempFolder folder;
    TypeRegistry types;
};

TEST_F(Contents, NestedTemplatesTakeParametersAndOverridesAndBindTheirNearestMatches) {
    TestWorld world({types, folder.Path()});
    const SceneObject& room = world.Build(R"(
children:
  - {name: A, template: pair}
  - name: B
    template: pair
    with: {power: 8}
    overrides:
      Left: {components: [Lamp: {power: 2, bulb: bright, enabled: false}]}
)");
    auto& left = room.Find("B/Left")->Require<Lamp>();
    // Both A and B contain an object called Right. Left must bind to the one in its own copy: 4
    // from the default in A, 8 from the parameter in B.
    EXPECT_EQ(room.Find("A/Left")->Require<Lamp>().twinPowerAtCreation, 4);
    EXPECT_EQ(left.twinPowerAtCreation, 8);
    // The override changes power, bulb and enabled, and leaves the rest of the template's Left
    // alone: the red colour stays, and x is still -$power, here -8.
    EXPECT_EQ(left.power, 2);
    EXPECT_EQ(left.color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(left.bulb->spare, left.bulb);
    EXPECT_EQ(left.Object().Position().x, -8);
    EXPECT_EQ(left.Object().GetLayer().index, 1);
    EXPECT_FALSE(left.IsEnabled());
    EXPECT_EQ(left.twin->bulb, room.Find("A/Right")->Require<Lamp>().bulb) << "an asset written in place is shared";

    // Right goes from 8 to 4 and Left's object is switched off. The lamp being disabled does not
    // stop its event.
    left.OnFlip.Raise();
    EXPECT_EQ(left.twin->power, 4);
    EXPECT_FALSE(left.Object().IsActive());
    // The kind is part of the lookup. "Switch Off" is registered as a command, so asking for an
    // action of that name returns false and leaves power as it was.
    EXPECT_FALSE(left.Call(TypeSchema::CallKind::Action, "Switch Off"));
    EXPECT_TRUE(left.Call(TypeSchema::CallKind::Command, "Switch Off"));
    EXPECT_EQ(left.power, 0);
}

TEST_F(Contents, ATypeHearsOfLoadingAndStoring) {
    Content content(folder.Path(), types);
    Bulb bulb;
    Read(Node::Parse("watts: 3", "test"), bulb, {content});
    // Loading turned 3 into 3000, so this makes 4000 and storing gives 4. Had the loading hook not
    // run, the result would be 1.
    bulb.milliwatts += 1000;
    SchemaOf<Bulb>().PrepareToStore(&bulb);
    EXPECT_EQ(bulb.watts, 4);
}

TEST_F(Contents, EveryMistakeIsNamedWithItsPlace) {
    // The fixture's own files must be free of problems, or the exact match in the loop would fail
    // for reasons unrelated to the case at hand.
    ASSERT_THAT(Problems(), IsEmpty());
    // Places are line:column, counted from 1. In "scale: [1, 2]" the list begins at the eighth
    // character, hence 1:8. An unknown key is reported where the key stands, a bad value where the
    // value stands.
    const std::pair<std::string, std::string> cases[] = {
        {"", "1:1: expected a map, found nothing"},
        {"name: [a", "end of sequence flow not found"},
        {"name: a\nname: b", "2:1: duplicate key 'name'"},
        {"colour: red", "1:1: expected one of the keys"},
        {"scale: [1, 2]", "1:8: expected a list of 3 numbers, found a list of 2"},
        {"scale: 1e300", "1:8: expected a number within a billion"},
        {"layer: Attic", "1:8: expected one of the layers Default, Toys"},
        {"components: [Torch]", "1:14: expected a component type, found 'Torch'"},
        {"components: [Lamp: {pwr: 1}]", "1:21: expected a field of Lamp (power, color"},
        {"components: [Lamp: {power: nan}]", "1:28: expected a number, found 'nan'"},
        {"components: [Lamp: {power: -1}]", "1:28: expected at least 0"},
        {"components: [Lamp: {color: mauve}]", "1:28: expected a colour"},
        {"components: [Lamp: {bulb: dim}]", "1:27: there is no file dim.yaml"},
        {"components: [Lamp: {bulb: ../bright}]", "1:27: expected a plain path inside the content folder"},
        {"components: [Lamp: {bulb: pair}]", "1:27: expected a file of type Bulb"},
        {"components: [Lamp: {bulb: {}}]", "1:27: Bulb needs the field 'watts'"},
        {"components: [Lamp: {moth: pair}]", "1:27: expected a template whose root has a Lamp"},
        {"components: [Lamp: {twin: Nobody}]", "1:27: there is no object 'Nobody'"},
        {"{components: [Lamp: {twin: X}], children: [name: X, name: X]}", "1:28: 'X' could be"},
        {"components: [Lamp: {onFlip: [Burn]}]", "1:30: expected an action of bad"},
        {"children: [template: bad]", "1:22: the template bad contains itself"},
        {"{template: pair, with: {size: 1}}", "1:25: expected a parameter of the template (power)"},
        {"{template: pair, overrides: {Middle: {}}}", "1:30: expected one object 'Middle' to override"},
        {"children: &loop [*loop]", "an alias cannot stand inside its own anchor"},
        {"name: " + std::string(5000, '['), "bad.yaml:1:"},
    };
    for (const auto& [yaml, expected] : cases) {
        folder.Write("bad.yaml", yaml);
        // ElementsAre with a single matcher also demands that there is just one problem, so a
        // mistake must not set off further reports.
        EXPECT_THAT(Problems(), ElementsAre(AllOf(testing::StartsWith("bad.yaml:"), HasSubstr(expected)))) << yaml;
    }
}

TEST_F(Contents, OneMistakeDoesNotHideTheNextAndNothingIsLeftHalfBuilt) {
    folder.Write("bad.yaml", "components: [Lamp: {power: x, color: y}, Lamp: {twin: z}]");
    folder.Write("scenes/Attic.yaml", "things: []");
    // Three wrong values in bad.yaml (x, y and z) and the fourth problem in the scene file:
    // reading goes on after a mistake, within a file and from file to file.
    EXPECT_EQ(Problems().size(), 4U);

    TestWorld world({types, folder.Path()});
    EXPECT_THROW(world.Build("template: bad"), ContentError);
    // A failed build throws and must also take back whatever it had already created.
    EXPECT_EQ(world->ObjectCount(), 0U);
}

TEST(ShippedContent, HasNoProblems) {
    Content content(app::ShippedContent(), WithEngineTypes(app::GameTypes()));
    EXPECT_THAT(CheckContent(content).Problems(), IsEmpty());
}

}
}
