/*
 * Parses YAML text into a tree of Nodes. The parser reports events in file order; a list or map
 * waits on a stack until its end event, then becomes a Node and joins its parent, or becomes the
 * root. Anchored nodes are kept aside for aliases to share. Limits on the number of values and on
 * the depth of the stack stop a file with an error.
 */
#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/exceptions.h>
#include <yaml-cpp/parser.h>

#include <map>
#include <sstream>

#include "platform/assets/Node.h"

namespace platform {
namespace {

constexpr size_t kDeepestNesting = 100;
constexpr size_t kMostValues = 1'000'000;  // with aliases counted in full, which can multiply without bound

/// Builds our tree from the parser's events, which unlike its own tree keep duplicate keys and every place.
class TreeBuilder final : public YAML::EventHandler {
public:
    explicit TreeBuilder(std::string file) : _file(std::make_shared<const std::string>(std::move(file))) {}

    Node Root() const { return _root ? *_root : Node::MakeNull({_file}); }
    Place At(const YAML::Mark& mark) const { return {_file, std::max(mark.line, 0) + 1, std::max(mark.column, 0) + 1}; }

private:
    // For a map, the values hold keys and their values in turn until OnMapEnd pairs them.
    struct Open {
        Place place;
        YAML::anchor_t anchor;
        size_t valuesBefore;
        std::vector<Node> values;
    };

    struct Anchored {
        Node node;
        size_t values;
    };

    void OnDocumentStart(const YAML::Mark& mark) override {
        // A root exists already, so this is a second document.
        if (_root) throw ContentError(At(mark), "expected the end of the file");
    }
    void OnDocumentEnd() override {}

    void OnNull(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        Add(Node::MakeNull(At(mark)), anchor, _values++);
    }

    void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  const std::string& value) override {
        // The parser tags quoted text with "!", which keeps a quoted "12" from being taken for a
        // number.
        Add(Node::MakeScalar(At(mark), value, tag == "!"), anchor, _values++);
    }

    void OnAlias(const YAML::Mark& mark, YAML::anchor_t anchor) override {
        const auto found = _anchored.find(anchor);
        // An anchor is recorded only once its node is complete, so an alias inside it finds
        // nothing.
        if (found == _anchored.end()) throw ContentError(At(mark), "an alias cannot stand inside its own anchor");
        // The node is shared but counted in full: an anchored list of three scalars has 4 values,
        // and each alias to it adds 4 more.
        _values += found->second.values;
        if (_values > kMostValues) throw ContentError(At(mark), "the aliases make this file too large");
        Add(found->second.node, YAML::NullAnchor, _values);
    }

    void OnSequenceStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                         YAML::EmitterStyle::value) override {
        Begin(mark, anchor);
    }

    void OnSequenceEnd() override {
        Open list = End();
        Add(Node::MakeList(list.place, std::move(list.values)), list.anchor, list.valuesBefore);
    }

    void OnMapStart(const YAML::Mark& mark, const std::string&, YAML::anchor_t anchor,
                    YAML::EmitterStyle::value) override {
        Begin(mark, anchor);
    }

    void OnMapEnd() override {
        const Open map = End();
        std::vector<Node::Entry> entries;
        for (size_t index = 0; index + 1 < map.values.size(); index += 2) {
            const Node& key = map.values[index];
            // Text() throws for a key that is null, a list or a map, so each key in the tree is a
            // scalar.
            const std::string& name = key.Text();
            for (const Node::Entry& earlier : entries) {
                if (earlier.key.Text() == name) key.Fail(fmt::format("duplicate key '{}'", name));
            }
            entries.push_back({key, map.values[index + 1]});
        }
        Add(Node::MakeMap(map.place, std::move(entries)), map.anchor, map.valuesBefore);
    }

    void Begin(const YAML::Mark& mark, YAML::anchor_t anchor) {
        if (_open.size() == kDeepestNesting) throw ContentError(At(mark), "nested too deeply");
        _open.push_back({At(mark), anchor, _values++, {}});
    }

    Open End() {
        Open ended = std::move(_open.back());
        _open.pop_back();
        return ended;
    }

    void Add(Node node, YAML::anchor_t anchor, size_t valuesBefore) {
        if (_values > kMostValues) node.Fail("this file is too large");
        // The difference counts the node and everything in it, since valuesBefore was taken before
        // the node itself was counted.
        if (anchor != YAML::NullAnchor) _anchored[anchor] = {node, _values - valuesBefore};
        if (_open.empty()) {
            _root = std::move(node);
        } else {
            _open.back().values.push_back(std::move(node));
        }
    }

    std::shared_ptr<const std::string> _file;
    std::vector<Open> _open;
    std::map<YAML::anchor_t, Anchored> _anchored;
    std::optional<Node> _root;
    size_t _values = 0;
};

}

Node Node::Parse(std::string_view yaml, std::string file) {
    TreeBuilder builder(std::move(file));
    std::istringstream stream{std::string(yaml)};
    try {
        YAML::Parser parser(stream);
        while (parser.HandleNextDocument(builder)) {
        }
    } catch (const YAML::Exception& error) {
        // Only the parser's own errors need converting; a ContentError from the builder is no
        // YAML::Exception and passes straight through.
        throw ContentError(builder.At(error.mark), error.msg);
    }
    return builder.Root();
}

}
