#include "Core/Scripts/Core/Modules/RemoteConfig_Core.h"

#include "Core/Scripts/Core/DataManagement/IDataSource.h"
#include "Core/Scripts/Core/Logging/QVLog.h"

#include <utility>

namespace QVR::Core::Modules {

namespace {

Engine::Ref<RemoteConfig_Core> instance;
bool isInitialized = false;

std::vector<std::function<void()>>& VariableRestarts()
{
    // A function-local static, so a variable made during another file's static initialisation
    // finds the list already constructed.
    static std::vector<std::function<void()>> restarts;
    return restarts;
}

DataManagement::IDataSource* InstanceAsDataSource()
{
    // The base class is no data source itself; the cast gives null when no module is published or
    // the concrete one does not implement IDataSource.
    return dynamic_cast<DataManagement::IDataSource*>(RemoteConfig_Core::Instance());
}

} // namespace

void RemoteConfig_Core::ResetStatics()
{
    instance.Reset();
    isInitialized = false;
    OnConfigUpdated.Clear();
    for (const auto& restart : VariableRestarts()) {
        restart();
    }
}

RemoteConfig_Core* RemoteConfig_Core::Instance() { return instance.get(); }

bool RemoteConfig_Core::IsInitialized() { return isInitialized; }

Logging::QVLog& RemoteConfig_Core::logger() { return Logging::QVLog::RemoteConfig; }

void RemoteConfig_Core::RegisterConfigUpdateListener(ConfigUpdateListener listener)
{
    OnConfigUpdated.Subscribe(listener);
    if (IsInitialized()) {
        if (DataManagement::IDataSource* source = InstanceAsDataSource(); source != nullptr) {
            listener(source);
        }
    }
}

void RemoteConfig_Core::SetInstance(RemoteConfig_Core* module) { instance.Reset(module); }

void RemoteConfig_Core::SetIsInitialized(bool initialized) { isInitialized = initialized; }

void RemoteConfig_Core::TriggerConfigUpdated()
{
    logger().Log("RemoteConfig >> RequestUpdate()");
    DataManagement::IDataSource* source = InstanceAsDataSource();
    if (!IsInitialized() || source == nullptr) {
        return;
    }
    logger().Log("RemoteConfig >> OnConfigUpdated");
    OnConfigUpdated.Invoke(source);
    // Fetched again because a listener may have replaced or removed the module during the call
    // above.
    if (RemoteConfig_Core* module = Instance(); module != nullptr) {
        module->ConfigAction.Invoke(module->_configData);
    }
}

void RemoteConfig_Core::AddVariable(std::function<void()> restart) { VariableRestarts().push_back(std::move(restart)); }

} // namespace QVR::Core::Modules
