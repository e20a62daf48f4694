/*
 * Checks in which order dependency scopes, scene loads and component callbacks run, and who owns
 * the objects they make. The fixture writes a small game into a temporary folder, loads its Root
 * scene and keeps the RootScope found there. Tests then load other scenes, by name or through
 * RootScope::Enter, and step the world so that the loads take effect. The helper types append to
 * one shared trace as they are made, injected, started and ended, and the tests compare that trace
 * with the expected sequence.
 */
#include "platform/inject/Scopes.h"
#include "support/TestWorld.h"

namespace support {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Global because containers and scenes make the objects that write to it. Destructors append too,
// so what is left over from one test has to be cleared before the next.
std::vector<std::string> trace;

struct IMint {
    virtual ~IMint() = default;
};

struct Mint : IMint {};
struct Purse {};

// Its start line names the scene active at that moment, which shows whether a load had already
// switched scenes. Its destructor marks the end of the scope that made it.
struct Greeter : IStartable {
    explicit Greeter(World& world) : _world(world) {}
    ~Greeter() override { trace.emplace_back("scope ended"); }
    void Start() override { trace.push_back("start step in " + _world.Scenes().Active().Name()); }
    World& _world;
};

// Keeps the addresses of what it was given, so that a test can tell a shared object from one made
// for its own scope.
struct Stall : Component, IInjectable {
    void OnCreate() override { trace.emplace_back("OnCreate"); }
    void OnStart() override { trace.emplace_back("OnStart"); }
    void Inject(Container& container) override {
        trace.emplace_back("injected");
        mint = &container.Resolve<IMint>();
        purse = &container.Resolve<Purse>();
    }
    IMint* mint = nullptr;
    Purse* purse = nullptr;
};

/// Notes when it is made, started and ended.
struct Noted : IStartable {
    explicit Noted(std::string name) : _name(std::move(name)) { trace.push_back(_name + " made"); }
    ~Noted() override { trace.push_back(_name + " ended"); }
    void Start() override { trace.push_back(_name + " starts"); }
    std::string _name;
};

// The unused parameter makes the container find an IMint first, which ShopScope does not register
// and has to get from its parent.
struct Till : Noted {
    explicit Till(IMint&) : Noted("till") {}
};

struct Clerk : Noted {
    explicit Clerk(Till& till) : Noted("clerk"), till(till) {}
    Till& till;
};

struct PriceList {};
// Each needs the other to be constructed, so neither can ever be made. Registering the pair does
// no harm; resolving one throws.
struct Egg;
struct Chicken {
    explicit Chicken(Egg&) {}
};
struct Egg {
    explicit Egg(Chicken&) {}
};

const PriceList kPrices;

struct ShopScope : LifetimeScope {
    // The Shop scene sets autoInjectObjects on this component, a field that ShopScope does not
    // declare, so the base's schema has to be taken in.
    static void Describe(Schema<ShopScope>& schema) { schema.Base<LifetimeScope>(); }

    void Configure(ContainerBuilder& builder) override {
        builder.Register<Clerk, Till>(Sharing::PerScope);  // it starts first, though it needs the till
        builder.Register<Till, IMint>(Sharing::Single);
        builder.RegisterInstance(kPrices);
        builder.Register<Chicken, Egg>(Sharing::Single);
        builder.Register<Egg, Chicken>(Sharing::Single);
        builder.AfterBuild([](Container&) { trace.emplace_back("first step"); });
        // Resolving the till here makes it before the injection of the Shelf and before the clerk,
        // which then receives this same till.
        builder.AfterBuild([](Container& container) {
            trace.emplace_back("second step");
            container.Resolve<Till>();
        });
    }
};

struct RootScope : LifetimeScope {
    void Configure(ContainerBuilder& builder) override {
        // As adds IMint to the types it answers to: it can still be resolved as Mint, and both
        // give one object.
        builder.Register<Mint>(Sharing::Single).As<IMint>();
        builder.Register<Purse>(Sharing::PerScope);
    }

    Task Enter(int buildIndex) {
        // Lives in the coroutine's frame, so it still names this scope as the parent while the
        // load is awaited.
        const Scopes::ParentMark mark(*this);
        SceneLoader& scenes = GetWorld().Scenes();
        const auto load = scenes.Load(buildIndex, LoadMode::Additive);
        co_await load;
        // Must follow the await, since FindLoaded has no scene to give before that. It runs before
        // the new scope's start step, which therefore sees the new scene as active.
        scenes.SetActive(*scenes.FindLoaded(buildIndex));
        trace.emplace_back("resumed");
    }
};

struct MarketScope : LifetimeScope {
    void Configure(ContainerBuilder& builder) override {
        builder.RegisterComponentInScene<Stall>();
        builder.Register<Greeter, World>(Sharing::PerScope);
    }
};

struct SceneScopes : testing::Test {
    SceneScopes() {
        trace.clear();
        // The order of this list gives the build indices: Root is 0, Market 1, Empty 2, Broken 3
        // and Shop 4.
        folder.Write("config.yaml", "world: {scenes: [Root, Market, Empty, Broken, Shop]}");
        folder.Write("scenes/Root.yaml", "{persistent: true, objects: [components: [RootScope]]}");
        folder.Write("scenes/Market.yaml", "objects: [components: [MarketScope, Stall]]");
        folder.Write("scenes/Empty.yaml", "objects: [components: [MarketScope]]");
        // The Shelf is inactive, so its Stall gets neither OnCreate nor OnStart and only
        // "injected" appears in the trace.
        folder.Write("scenes/Shop.yaml", R"(objects:
  - components: [ShopScope: {autoInjectObjects: [Shelf]}]
  - {name: Shelf, active: false, children: [components: [Stall]]})");
        folder.Write("scenes/Broken.yaml", "objects: [components: [Stall: {size: 1}]]");
        TypeRegistry types;
        types.Add<RootScope, MarketScope, ShopScope, Stall>();
        world.emplace(TestWorldOptions{types, folder.Path()});
        Scenes().Load(0);
        world->Step();
        root = (*world)->FindComponent<RootScope>();
    }

    SceneLoader& Scenes() { return (*world)->Scenes(); }

    // Members are destroyed in reverse order, so the world goes before the folder it was loaded
    // from.
    TempFolder folder;
    std::optional<TestWorld> world;
    Ref<RootScope> root;
};

TEST_F(SceneScopes, ALoadCreatesBuildsResumesAndStartsInThatOrder) {
    root->Enter(1);
    world->Step();
    EXPECT_THAT(trace, ElementsAre("OnCreate", "injected", "resumed", "start step in Market", "OnStart"));

    // A new object belongs to the active scene, here Market, and so it goes when Market is
    // unloaded.
    const Ref<SceneObject> litter = (*world)->CreateObject("Litter");
    Scenes().Unload(1);
    world->Step();
    EXPECT_FALSE(litter);
    EXPECT_EQ(trace.back(), "scope ended");
    EXPECT_EQ(Scenes().Active().Name(), "Root");
}

TEST_F(SceneScopes, ThePersistentScopeOutlivesSingleLoadsAndStaysTheParent) {
    // A load by name replaces the previous Market but not the persistent Root, so two scenes
    // remain after two loads.
    Scenes().Load("Market");
    Scenes().Load("Market");
    world->Step();
    EXPECT_EQ(Scenes().Loaded().size(), 2U);
    const Stall& stall = *(*world)->FindComponent<Stall>();
    EXPECT_EQ(stall.mint, &root->GetContainer().Resolve<Mint>());
    EXPECT_NE(stall.purse, &root->GetContainer().Resolve<Purse>());
    // Lookups go from child to parent only: the Stall registered in MarketScope is unknown to the
    // root.
    EXPECT_THROW(root->GetContainer().Resolve<Stall>(), std::logic_error);
}

TEST_F(SceneScopes, AFailedLoadIsReportedAndABrokenFileLeavesTheGameWhereItWas) {
    const ExpectedErrors errors;
    EXPECT_THAT([&] { Scenes().Load("Moon"); },
                testing::ThrowsMessage<std::invalid_argument>(HasSubstr("Root, Market, Empty, Broken, Shop")));
    Scenes().Load("Market");
    Scenes().Load("Broken");
    // Empty has a MarketScope but no Stall for it to register. The failure comes out of the await
    // in Enter, so SetActive is not reached and Market stays active.
    const Task entering = root->Enter(2);
    world->Step();
    EXPECT_EQ(entering.Status(), TaskStatus::Failed);
    EXPECT_EQ(Scenes().Active().Name(), "Market");
    EXPECT_THAT(errors.messages, ElementsAre(HasSubstr("scenes/Broken.yaml:1:"), HasSubstr("Empty has no Stall")));
}

TEST_F(SceneScopes, AScopeRunsItsStepsInTheirOrderAndEndsWhatItMadeYoungestFirst) {
    Scenes().Load("Shop");
    world->Step();
    // Starts follow the order of registration, clerk then till, although the till had to be made
    // first.
    EXPECT_THAT(trace, ElementsAre("first step", "second step", "till made", "injected", "clerk made", "clerk starts",
                                   "till starts"));
    Container& container = (*world)->FindComponent<ShopScope>()->GetContainer();
    EXPECT_EQ(&container.Resolve<Clerk>().till, &container.Resolve<Till>());
    EXPECT_EQ(&container.Resolve<const PriceList>(), &kPrices);
    EXPECT_EQ((*world)->FindComponent<Stall>(Search::IncludeInactive)->mint, &container.Resolve<IMint>());
    EXPECT_THAT([&] { container.Resolve<Egg>(); }, testing::ThrowsMessage<std::logic_error>(HasSubstr("itself")));

    trace.clear();
    Scenes().Unload(4);
    world->Step();
    // The clerk holds a reference to the till, so it has to end before it.
    EXPECT_THAT(trace, ElementsAre("clerk ended", "till ended"));
}

}
}
