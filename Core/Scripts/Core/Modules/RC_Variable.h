#pragma once

#include "Core/Scripts/Core/DataManagement/IDataSource.h"
#include "Core/Scripts/Core/Logging/QVLog.h"
#include "Core/Scripts/Core/Modules/RemoteConfig_Core.h"

#include "Platform/Engine/Json.h"
#include "Platform/Engine/TextForm.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace QVR::Core::Modules {

// A typed remote-configuration variable, one per (type, key). It takes the remote value at every
// update in which its key is present; until then every reader gets the default it passes. Types
// read: int, bool, text, double, float, 64-bit int and a JSON node. A variable lives for the
// process, so a reference to it may be kept (the usual way is a static taken at initialisation).
template <typename T>
class RC_Variable {
public:
    RC_Variable(const RC_Variable&) = delete;
    RC_Variable& operator=(const RC_Variable&) = delete;

    // The shared variables of this type, by key.
    static const std::map<std::string, std::unique_ptr<RC_Variable>>& Variables() { return VariablesOfType(); }
    static Logging::QVLog& logger() { return Logging::QVLog::RemoteConfig; }

    // The variable of this type for `name`, made and subscribed on first use; made after the first
    // fetch, it takes its remote value before this returns.
    static RC_Variable& Get(const std::string& name)
    {
        auto& variables = VariablesOfType();
        if (const auto it = variables.find(name); it != variables.end()) {
            return *it->second;
        }
        auto& variable = *variables.emplace(name, std::unique_ptr<RC_Variable>(new RC_Variable(name))).first->second;
        RemoteConfig_Core::AddVariable([&variable] { variable.Restart(); });
        variable.Subscribe();
        return variable;
    }

    const std::string& Name() const { return name_; }
    // A remote value has been taken at least once; never reset.
    bool IsRefreshed() const { return isRefreshed_; }

    T Value(T defValue) const { return isRefreshed_ ? cachedValue : std::move(defValue); }

private:
    explicit RC_Variable(std::string name) : name_(std::move(name)) {}

    void Subscribe()
    {
        RemoteConfig_Core::RegisterConfigUpdateListener(
            [this](DataManagement::IDataSource* source) { OnConfigUpdated(source); });
    }

    void Restart()
    {
        isRefreshed_ = false;
        cachedValue = T{};
        Subscribe();
    }

    void OnConfigUpdated(DataManagement::IDataSource* source)
    {
        if (source == nullptr || !source->HasKey(name_)) {
            return;
        }
        if (std::optional<T> value = Read(*source)) {
            cachedValue = std::move(*value);
            isRefreshed_ = true;
        }
        if (isRefreshed_) {
            logger().Log("Refreshed RC : " + name_ + " = " + TextOf(cachedValue));
        }
    }

    // None when nothing is read for T or the remote value is null (a JSON node that did not parse
    // comes back null from the source).
    std::optional<T> Read(DataManagement::IDataSource& source) const
    {
        if constexpr (std::is_same_v<T, int>) {
            return source.GetInt(name_, 0);
        } else if constexpr (std::is_same_v<T, bool>) {
            return source.GetBool(name_, false);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return source.GetString(name_, "");
        } else if constexpr (std::is_same_v<T, double>) {
            return source.GetDouble(name_, 0.0);
        } else if constexpr (std::is_same_v<T, float>) {
            return source.GetFloat(name_, 0.0f);
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            return source.GetLong(name_, 0);
        } else if constexpr (std::is_same_v<T, Engine::Json>) {
            Engine::Json node = source.GetJsonNode(name_, std::nullopt);
            if (node.is_null() || node.is_discarded()) {
                return std::nullopt;
            }
            return node;
        } else {
            return std::nullopt;
        }
    }

    static std::string TextOf(const T& value)
    {
        if constexpr (std::is_same_v<T, bool>) {
            return Engine::TextForm::Bool(value);
        } else if constexpr (std::is_same_v<T, int> || std::is_same_v<T, std::int64_t>) {
            return Engine::TextForm::Int(value);
        } else if constexpr (std::is_same_v<T, double>) {
            return Engine::TextForm::Double(value);
        } else if constexpr (std::is_same_v<T, float>) {
            return Engine::TextForm::Float(value);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return value;
        } else if constexpr (std::is_same_v<T, Engine::Json>) {
            return Engine::DumpJson(value);
        } else {
            return "";
        }
    }

    static std::map<std::string, std::unique_ptr<RC_Variable>>& VariablesOfType()
    {
        static std::map<std::string, std::unique_ptr<RC_Variable>> variables;
        return variables;
    }

    const std::string name_;
    bool isRefreshed_ = false;
    T cachedValue{};
};

} // namespace QVR::Core::Modules
