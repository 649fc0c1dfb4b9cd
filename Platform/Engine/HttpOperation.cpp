#include "Platform/Engine/HttpOperation.h"

#include "Platform/Engine/HttpRequest.h"

namespace Engine {

bool HttpOperation::isDone() const { return request_->isDone(); }

WaitUntil HttpOperation::Wait()
{
    // The wait keeps the operation alive, so a routine may drop its own handle.
    return WaitUntil([self = shared_from_this()] { return self->isDone(); });
}

} // namespace Engine
