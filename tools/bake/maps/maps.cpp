/*
 * Bakes each model of a map file into pictures and a text plan that says where they go on the
 * screen. BakeMaps fills one Library with all sources, and AddMap then queues a job for each
 * model, in which Make evaluates the body and the settings and passes them to MakeGround or
 * MakeBuilding. The ground and the standing pictures share the pitch kMapPitch, which is what
 * makes them line up. Settings are consumed as they are read, so whatever is left at the end is a
 * mistake in the source.
 */
#include "bake/maps/maps.h"

#include "bake/maps/standing.h"
#include "bake/models/language/interpreter.h"
#include "bake/models/render/portrait.h"
#include "bake/models/render/tracer.h"
#include "meta/maps/map_plan.h"

namespace Bake {
namespace {

using namespace Systems;

constexpr float kGroundScale = 0.8f;
constexpr Vec2 kCardSize{170};
const Mat4 kMapView = Portrait{.pitch = kMapPitch}.View();

// The settings of one picture of a map's file.
class Settings {
public:
    Settings(const Library& library, const Defined& model) {
        for (const Node& setting : model.definition->parameters) {
            if (setting.children.empty()) throw std::invalid_argument(setting.text + " needs a value");
            _values[setting.text] = Evaluate(library, model, setting.children[0]);
        }
    }

    // Each can be taken once.
    Arguments Take(const std::string& name, Values otherwise = {}) {
        // Extracting removes the entry, so a second Take of the same name finds nothing and falls
        // back on the default or throws.
        const auto entry = _values.extract(name);
        // An empty default marks a required setting. Number and Word pass a list with one value,
        // so theirs are optional, while Point requires its setting.
        if (!entry && otherwise.empty()) throw std::invalid_argument("it needs the setting " + name);
        return Arguments(entry ? Values{entry.mapped()} : otherwise);
    }
    float Number(const std::string& name, float otherwise) { return Take(name, {{otherwise}}).Number(); }
    // Settings are written in model units, and kMapUnit turns them into screen units.
    Vec2 Point(const std::string& name) { return Take(name).Pair() * kMapUnit; }
    std::string Word(const std::string& name, std::string otherwise) {
        return Take(name, {{otherwise}}).Next().As<std::string>();
    }
    bool Has(const std::string& name) const { return _values.contains(name); }

    void CheckAllTaken() const {
        if (!_values.empty()) throw std::invalid_argument("there is no setting " + _values.begin()->first);
    }

private:
    std::map<std::string, Value> _values;
};

// Packs a colour as 0xRRGGBB: (1, 0.2, 0) becomes 255, 51, 0 and so 0xFF3300. Channels must lie
// between 0 and 1, or a byte would spill into its neighbour.
int Hex(const Material& material) {
    const glm::ivec3 bytes = glm::round(material.color * 255.0f);
    return bytes.r << 16 | bytes.g << 8 | bytes.b;
}

Product PlanProduct(const std::string& address, const auto& plan) {
    return {address, AssetKind::Text, ToJson(plan).Dump()};
}

Product StandingProduct(const std::string& address, const Standing& standing) {
    return PictureProduct(address, standing.pixels, {standing.pixels.width, standing.pixels.height});
}

std::vector<Product> MakeGround(const std::string& address, const Parts& parts, Settings& settings) {
    Arguments sky = settings.Take("sky");
    // Braces evaluate from left to right, so the two calls of Color read the sky's colours in the
    // order in which they were written.
    const GroundPlan plan{Hex(sky.Color()), Hex(sky.Color()),
                          FromJson<MapWeather>(settings.Word("weather", "petals")),
                          PlanPoint::Of(settings.Point("nubo"))};
    // The size is in screen units, but the span and the centre are in model units, hence the
    // divisions by kMapUnit.
    const Portrait portrait{.size = GroundPlan::kSize,
                            .scale = kGroundScale,
                            .span = GroundPlan::kSize.x / kMapUnit,
                            .centre = Vec3(GroundPlan::kCentre / kMapUnit, 0)};
    const Texture picture = Render(Transformed(parts, kMapView), portrait);
    return {PictureProduct(address, picture, GroundPlan::kSize), PlanProduct(address, plan)};
}

// It is seen from the front, with its origin in the picture's middle, so that it can turn on the screen.
Product MakeMovingPart(const std::string& address, const Parts& parts) {
    const Rect area = Silhouette(parts);
    // The longer side counts twice to keep the origin in the middle. A part from x = -1 to 3 gets
    // a width of 6 units, plus 4 pixels of room.
    const Vec2 size = glm::ceil(2 * kMapUnit * glm::max(-area.min, area.max)) + 4.0f;
    return PictureProduct(address, Render(parts, {.size = size, .span = size.x / kMapUnit}), size);
}

std::vector<Product> MakeBuilding(const std::string& address, const Parts& parts, Settings& settings,
                                  int index) {
    const float scale = settings.Number("scale", 1);
    const Mat4 grown = glm::scale(Mat4(1), Vec3(scale));
    // The scale is the rightmost factor and so applies first, before the turn and the tilt.
    const Mat4 view = Portrait{.yaw = -settings.Number("turn", 0), .pitch = kMapPitch}.View() * grown;
    const auto pointOf = [&](const char* name) { return Vec3(view * Vec4(settings.Take(name).Triple(), 1)); };

    Parts seen = Transformed(parts, view);
    // Rendered before the moving part joins seen further down, so the standing picture leaves that
    // part out and the game can turn it separately.
    const Standing standing = RenderStanding(seen);
    BuildingPlan plan{.batch = RoundToInt(settings.Take("batch").Number()),
                      .index = index,
                      .foot = PlanPoint::Of(settings.Point("at")),
                      .centre = PlanPoint::Of(standing.centre),
                      .hasPart = settings.Has("part"),
                      .motion = FromJson<MapMotion>(settings.Word("motion", "none")),
                      .effect = FromJson<MapEffect>(settings.Word("effect", "none")),
                      .sound = settings.Word("sound", "build")};
    // A source is read only with an effect, and a pivot only with a part. Written without them,
    // they stay untaken and CheckAllTaken refuses them.
    if (plan.effect != MapEffect::none) plan.source = PlanPoint::Of(pointOf("source") * kMapUnit);

    std::vector products{StandingProduct(address, standing)};
    if (settings.Has("wild")) {
        // The wild picture gets the map's tilt but not the building's scale or turn.
        const Standing wild = RenderStanding(Transformed(settings.Take("wild").Next().As<Parts>(), kMapView));
        plan.wild = PlanPoint::Of(wild.centre);
        products.push_back(StandingProduct(address + MapAddress::kWild, wild));
    }
    if (plan.hasPart) {
        // The part grows with the building but isn't turned or tilted, because it is drawn from
        // the front. Its pivot does go through the full view, to land on the right spot of the
        // building.
        const Parts moving = Transformed(settings.Take("part").Next().As<Parts>(), grown);
        const Vec3 pivot = pointOf("pivot");
        plan.pivot = PlanPoint::Of(pivot * kMapUnit);
        products.push_back(MakeMovingPart(address + MapAddress::kPart, moving));
        // The card shows the building whole, so the part is moved to its pivot and added to the
        // parts seen.
        for (const Part& part : Transformed(moving, glm::translate(Mat4(1), pivot))) seen.push_back(part);
    }
    products.push_back(PictureProduct(address + MapAddress::kCard,
                                      Render(seen, {.size = kCardSize, .shadow = 4}), kCardSize));
    // The plan is written last, since the wild centre and the pivot are filled in along the way.
    products.push_back(PlanProduct(address, plan));
    return products;
}

std::vector<Product> Make(const Library& library, const Defined& model, int index) try {
    const std::string map = std::filesystem::path(model.file->path).stem();
    const std::string address = MapAddress::Folder(map) + "/" + model.definition->name;
    const Parts parts = Evaluate(library, model, model.definition->body).As<Parts>();
    if (parts.empty()) throw std::invalid_argument("it has no parts");
    Settings settings(library, model);
    auto products = address == MapAddress::Ground(map) ? MakeGround(address, parts, settings)
                                                       : MakeBuilding(address, parts, settings, index);
    // This has to follow the making, which takes the settings. Otherwise a misspelt optional
    // setting would silently leave the default in use.
    settings.CheckAllTaken();
    // The map's template is downloaded with whatever carries its address as a label.
    for (Product& product : products) product.labels = {map};
    return products;
} catch (const SourceError&) {
    // A SourceError already names its place. Other exceptions get this model's file, line and name
    // below.
    throw;
} catch (const std::exception& error) {
    throw SourceError(model.file->path, model.definition->body.line,
                      fmt::format("{}: {}", model.definition->name, error.what()));
}

void AddMap(Bakery& bakery, const std::shared_ptr<Library>& library, const ModelFile& file) {
    library->CheckImports(file);
    std::map<std::string, int> batchSizes;
    for (const Definition& definition : file.definitions) {
        if (!definition.IsModel()) continue;
        const auto batch = std::ranges::find(definition.parameters, "batch", &Node::text);
        const bool isInBatch = batch != definition.parameters.end() && !batch->children.empty();
        // Numbers the buildings within their batch in file order: batches 0, 0, 1, 0 get the
        // indices 0, 1, 0, 2. A model without a batch gets 0, which is harmless for the ground,
        // while a building fails later when its batch is taken.
        const int index = isInBatch ? batchSizes[batch->children[0].text]++ : 0;
        const Defined model{&file, &definition};
        // The index is an input of its own because it depends on the models above this one in the
        // file. The job shares ownership of the library, which therefore lasts until the job is
        // gone.
        bakery.Add({"maps",
                    file.path,
                    {std::string(CodeDigest("models")), library->Fingerprint(model), std::to_string(index)},
                    [=] { return Make(*library, model, index); }});
    }
}

}  // namespace

void BakeMaps(Bakery& bakery) {
    const auto library = std::make_shared<Library>();
    // All files are added before the first map is handled, so a map can use models from other
    // files whatever the order.
    for (const char* folder : {"models", "maps"}) {
        for (const Source& source : bakery.Sources(folder, ".model")) {
            bakery.Attempt(source.path, [&] { library->Add(source); });
        }
    }
    for (const auto& entry : library->Files()) {
        if (!entry.first.starts_with("maps/")) continue;
        bakery.Attempt(entry.first, [&] { AddMap(bakery, library, entry.second); });
    }
}

}  // namespace Bake
