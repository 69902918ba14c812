#include "engine/render/headless_context.h"

// In the page every drawing goes to the canvas's WebGL 2 context, which the page's script has made current.
namespace Engine {

struct HeadlessContext::Parts {};

HeadlessContext::HeadlessContext() : _parts(std::make_unique<Parts>()) {}

HeadlessContext::~HeadlessContext() = default;

}  // namespace Engine
