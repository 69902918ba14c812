/*
 * Makes a bake job of each model definition. BakeModels puts the sources into one shared library,
 * since a model may refer to others, and hands over jobs that call Make. Make works out the
 * settings, evaluates the body into parts, and builds a mesh, a picture or both according to the
 * kind. Mistakes arrive as std::invalid_argument and leave as SourceError with a file and a line.
 */
#include "bake/models/models.h"

#include "bake/models/language/interpreter.h"
#include "bake/models/mesher.h"
#include "bake/models/render/portrait.h"
#include "engine/content/formats.h"

namespace Bake {
namespace {

using Kind = Definition::Kind;

constexpr Portrait kToyCard{.size = Vec2(192), .yaw = 28, .pitch = 18};
constexpr float kMostPixels = 2048;

// `bulk` matters only for toys, the one kind that Make normalises.
struct Settings {
    Portrait portrait;
    int triangles = 1200;
    float bulk = 1;
    std::vector<std::string> labels;
};

void Apply(Settings& settings, const std::string& name, Arguments in, const Defined& model) {
    Portrait& portrait = settings.portrait;
    // The pointers lead into `settings`, so a plain number is stored through the table. A new
    // setting of that sort needs only an entry here.
    const std::map<std::string_view, float*> numbers{
        {"yaw", &portrait.yaw},      {"pitch", &portrait.pitch}, {"roll", &portrait.roll},
        {"span", &portrait.span},    {"scale", &portrait.scale}, {"outline", &portrait.outline},
        {"shadow", &portrait.shadow}};
    if (numbers.contains(name)) {
        *numbers.at(name) = in.Number();
    } else if (name == "size") {
        // One value makes a square: 96 gives 96 x 96. A pair is not checked here; SettingsOf tests
        // the resulting pixels.
        portrait.size = in.Left() == 1 ? Vec2(in.Size()) : in.Pair();
    } else if (name == "centre") {
        portrait.centre = Vec3{in.Pair(), in.Number(0)};
    } else if (name == "outline_color") {
        portrait.outlineColor = in.Color().color;
    } else if (name == "triangles") {
        settings.triangles = RoundToInt(in.Size());
    } else if (name == "bulk") {
        settings.bulk = in.Size();
    } else if (name == "label") {
        while (in.Left() > 0) settings.labels.push_back(in.Next().As<std::string>());
    } else if (name == "like") {
        // The name replaces the last step of this model's address: `apple` in fruit/plum gives the
        // label like:fruit/apple.
        const auto original =
            std::filesystem::path(model.Address()).replace_filename(in.Next().As<std::string>());
        settings.labels.insert(settings.labels.end(), {"lookalike", "like:" + original.string()});
    } else {
        throw std::invalid_argument("there is no such setting");
    }
    if (in.Left() > 0) throw std::invalid_argument("too many values");
}

// Declared early because it and StartingSettings call each other.
Settings SettingsOf(const Library& library, const Defined& model);

// A look-alike starts with the pose and size of its original.
Settings StartingSettings(const Library& library, const Defined& model) {
    const auto likeOf = [](const Defined& defined) -> const Node* {
        // A `like` without a value counts as absent here; SettingsOf then reports the missing
        // value with its line.
        const auto like = std::ranges::find(defined.definition->parameters, "like", &Node::text);
        return like == defined.definition->parameters.end() || like->children.empty() ? nullptr : &*like;
    };
    const Node* like = likeOf(model);
    if (!like) return {.portrait = model.definition->kind == Kind::Toy ? kToyCard : Portrait{}};
    const auto original = library.Find(like->children[0].text, model);
    // Refusing a look-alike of a look-alike ends the recursion after one step, and also stops a
    // model from naming itself.
    if (!original || !original->definition->IsModel() || likeOf(*original)) {
        throw std::invalid_argument("`like` must name a toy that is no look-alike itself");
    }
    // All settings of the original carry over, including its triangle budget and labels. The
    // model's own settings then replace them, except that labels are added to the inherited ones.
    return SettingsOf(library, *original);
}

Settings SettingsOf(const Library& library, const Defined& model) {
    Settings settings = StartingSettings(library, model);
    for (const Node& setting : model.definition->parameters) {
        try {
            if (setting.children.empty()) throw std::invalid_argument("it needs a value");
            // Arguments unpacks lists, so a single value can supply several numbers.
            Apply(settings, setting.text, Arguments({Evaluate(library, model, setting.children[0])}), model);
        } catch (const std::invalid_argument& error) {
            throw SourceError(model.file->path, setting.line,
                              fmt::format("{}: {}", setting.text, error.what()));
        }
    }
    // The limits apply after scaling: a size of 1024 passes at scale 2 but not at scale 3.
    const Vec2 pixels = settings.portrait.size * settings.portrait.scale;
    if (std::min(pixels.x, pixels.y) < 8 || std::max(pixels.x, pixels.y) > kMostPixels) {
        throw std::invalid_argument(fmt::format("a picture has 8 to {} pixels each way", kMostPixels));
    }
    return settings;
}

Parts PartsOf(const Library& library, const Defined& model) {
    const Parts parts = Evaluate(library, model, model.definition->body).As<Parts>();
    if (parts.empty()) throw std::invalid_argument("it has no parts");
    // Written as "not less than" so that a NaN size is refused as well.
    if (!(Longest(Union(parts)->bounds.Size()) < kEndless / 2)) {
        throw std::invalid_argument("a part has no end: extrude the outline, or clip the half-space");
    }
    return parts;
}

// The try spans the whole function, so mistakes from meshing and rendering also get the model's
// name and the line of its body.
std::vector<Product> Make(const Library& library, const Defined& model) try {
    const Kind kind = model.definition->kind;
    const Settings settings = SettingsOf(library, model);
    const Parts parts = PartsOf(library, model);
    std::vector<Product> products;
    // A toy passes both tests and gives a mesh and a picture; the other two kinds give one product
    // each.
    if (kind != Kind::Picture) {
        Mesh mesh = BuildMesh(parts, settings.triangles);
        // A plain mesh keeps the size and origin it was modelled with.
        if (kind == Kind::Toy) Normalise(mesh, settings.bulk);
        products.push_back({model.Address(), AssetKind::Mesh, Encode(mesh)});
    }
    if (kind != Kind::Mesh) {
        products.push_back(
            PictureProduct(model.Address(), Render(parts, settings.portrait), settings.portrait.size));
    }
    for (Product& product : products) product.labels = settings.labels;
    return products;
} catch (const std::invalid_argument& error) {
    throw SourceError(model.file->path, model.definition->body.line,
                      fmt::format("{}: {}", model.definition->name, error.what()));
}

}  // namespace

void BakeModels(Bakery& bakery) {
    const auto library = std::make_shared<Library>();
    for (const Source& source : bakery.Sources("models", ".model")) {
        bakery.Attempt(source.path, [&] { library->Add(source); });
    }
    // A second pass, because an import can name a file that was added after the one importing it.
    for (const auto& entry : library->Files()) {
        const ModelFile& file = entry.second;
        bakery.Attempt(file.path, [&] { library->CheckImports(file); });
        for (const Definition& definition : file.definitions) {
            if (!definition.IsModel()) continue;
            // Holds bare pointers into the library. The job copies the shared pointer along with
            // them, which keeps the library alive until the job is gone.
            const Defined model{&file, &definition};
            bakery.Add(
                {"models", file.path, {library->Fingerprint(model)}, [=] { return Make(*library, model); }});
        }
    }
}

}  // namespace Bake
