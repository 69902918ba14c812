#include "backend/base/message.h"

#include "backend/base/value.h"

namespace Backend {

Response Refusal::ToResponse() const {
    return {status, Value{{"error", what()}}.dump(-1, ' ', false, Value::error_handler_t::replace)};
}

}  // namespace Backend
