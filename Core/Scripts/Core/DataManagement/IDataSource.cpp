/*
 * Gives the interface's virtual destructor its default body out of line.
 */
#include "Core/Scripts/Core/DataManagement/IDataSource.h"

namespace QVR::Core::DataManagement {

IDataSource::~IDataSource() = default;

} // namespace QVR::Core::DataManagement
