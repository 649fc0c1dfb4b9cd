#include "Core/Scripts/Core/Utils/NexoUtils.h"

#include "Core/Scripts/Core/Logging/QVLog.h"
#include "Core/Scripts/Core/Modules/Authentication_Core.h"
#include "Core/Scripts/Core/Natives/Android/AndroidBridge.h"
#include "Core/Scripts/Core/Networking/Network.h"
#include "Core/Scripts/CoreConfig.h"
#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/Application.h"
#include "Platform/Engine/HttpOperation.h"
#include "Platform/Engine/HttpRequest.h"
#include "Platform/Engine/TextForm.h"

#include <cmath>
#include <memory>

namespace QVR::Core::Utils {

namespace {

std::unique_ptr<NexoUtils>& MadeInstance()
{
    static std::unique_ptr<NexoUtils> instance;
    return instance;
}

constexpr const char* NoHostMessage = "NexoUtils: no framework host to run the request on";

// Separators go only between items: "a" and "b" with ";" give "a;b", one item stays bare and an
// empty list gives an empty text.
std::string Joined(const std::vector<std::string>& items, const char* separator)
{
    std::string text;
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (i > 0) {
            text += separator;
        }
        text += items[i];
    }
    return text;
}

bool StartsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

std::string DpiText(float dpi)
{
    // Zero, negative, infinite and not-a-number densities become an empty text, so the field is
    // still sent but holds no false number.
    return std::isfinite(dpi) && dpi > 0.0f ? Engine::TextForm::Float(dpi) : std::string();
}

} // namespace

Logging::QVLog& NexoUtils::logger = Logging::QVLog::QVR;

void NexoUtils::ResetStatics() { MadeInstance().reset(); }

NexoUtils& NexoUtils::Instance()
{
    auto& slot = MadeInstance();
    if (!slot) {
        slot = std::make_unique<NexoUtils>();
    }
    return *slot;
}

void NexoUtils::Init() { Instance().GetPreConfigMetadata(); }

void NexoUtils::GetPreConfigMetadata()
{
    QVRManager* host = QVRManager::Instance();
    if (host == nullptr) {
        // Ends as a failed request would, so whoever waits for the pre-configuration goes on.
        logger.LogError(NoHostMessage);
        OnPreConfigMetadata(std::nullopt);
        return;
    }
    host->StartCoroutine(GetPreConfigMetadataAsync());
}

// The host the requests run on; without one the request ends at once as a failed one.
QVRManager* NexoUtils::HostFor(const JsonCallback& callback)
{
    QVRManager* host = QVRManager::Instance();
    if (host == nullptr) {
        // Null tells the caller that the callback has already been answered, so it just returns.
        logger.LogError(NoHostMessage);
        if (callback) {
            callback(std::nullopt);
        }
    }
    return host;
}

void NexoUtils::GetAdConfig(JsonCallback callback)
{
    QVRManager* host = HostFor(callback);
    if (host == nullptr) {
        return;
    }
    // The form is filled now, before the wait for the pre-configuration, so its values date from
    // this call and not from the sending.
    host->StartCoroutine(GetConfigAsync(AdConfigUrlKey, RequestForm(), std::move(callback)));
}

void NexoUtils::GetHouseAdConfig(JsonCallback callback)
{
    QVRManager* host = HostFor(callback);
    if (host == nullptr) {
        return;
    }
    host->StartCoroutine(GetConfigAsync(HouseAdConfigUrlKey, RequestForm(), std::move(callback)));
}

void NexoUtils::GetJsonResponse(std::optional<std::string> url, std::optional<Parameters> parameters,
                                JsonCallback callback)
{
    QVRManager* host = HostFor(callback);
    if (host == nullptr) {
        return;
    }
    Engine::HttpForm form = RequestForm();
    if (parameters) {
        for (auto& [name, value] : *parameters) {
            form.AddField(name, value);
        }
    }
    host->StartCoroutine(GetJsonResponseAsync(std::move(url), std::move(form), std::move(callback)));
}

Engine::HttpForm NexoUtils::getDefaultRequestParameters(std::optional<Engine::HttpForm> form)
{
    Engine::HttpForm fields = form ? std::move(*form) : Engine::HttpForm{};
    const CoreConfig* config = CoreConfig::Instance();
    const QVRManager* host = QVRManager::Instance();
    const std::string memory = Engine::TextForm::Int(Engine::SystemInfo::systemMemorySize());

    fields.AddField("package_name", Engine::Application::identifier());
    fields.AddField("platform", config != nullptr ? ToString(config->platform()) : "");
    fields.AddField("app_name", Engine::Application::productName());
    fields.AddField("version", Engine::Application::version());
    fields.AddField("model", Engine::SystemInfo::deviceModel());
    fields.AddField("is_tv", Engine::TextForm::Bool(QVRManager::IsTV()));
    fields.AddField("installed_apps",
                    host != nullptr ? Joined(host->GetInstalledApps(), ";") : Engine::Application::identifier());
    fields.AddField("os", Engine::SystemInfo::operatingSystem());
    fields.AddField("graphics_device_name", Engine::SystemInfo::graphicsDeviceName());
    fields.AddField("system_memory_size", memory);
    fields.AddField("screen_width", Engine::TextForm::Int(Engine::Screen::width()));
    fields.AddField("screen_height", Engine::TextForm::Int(Engine::Screen::height()));
    fields.AddField("screen_dpi", DpiText(Engine::Screen::dpi()));
    fields.AddField("app_platform", Engine::ToString(Engine::Application::platform()));
    fields.AddField("installer_name", Engine::Application::installerName());
    fields.AddField("unity_version", Engine::Application::engineVersion());
    fields.AddField("install_mode", Engine::ToString(Engine::Application::installMode()));
    fields.AddField("system_language", Engine::Application::systemLanguage());
    fields.AddField("device_name", Engine::SystemInfo::deviceName());
    fields.AddField("processor", Engine::SystemInfo::processorType());
    fields.AddField("ram", memory);
    fields.AddField("graphics_ram", Engine::TextForm::Int(Engine::SystemInfo::graphicsMemorySize()));
    fields.AddField("max_texture_size", Engine::TextForm::Int(Engine::SystemInfo::maxTextureSize()));
    fields.AddField("test", Engine::Application::isDebugBuild() ? "1" : "0");
    // The user and the device are identified only when the app is not flagged as directed at
    // children; without the configuration that flag cannot be read, so neither is sent.
    if (config != nullptr && !config->COPPA) {
        fields.AddField("user_id", Modules::Authentication_Core::GetUserId(true).value_or(""));
        fields.AddField("device_id", Engine::SystemInfo::deviceUniqueIdentifier());
    }
    return fields;
}

std::string NexoUtils::GetTimezone()
{
    logger.Log("Current Timezone Android: " + Natives::Android::AndroidBridge::GetTimeZone());
    return Natives::Android::AndroidBridge::GetTimeZone();
}

Engine::Routine NexoUtils::GetPreConfigMetadataAsync()
{
    co_await GetJsonResponseAsync(PreConfigMetadataUrl(), RequestForm(), [](std::optional<Engine::Json> node) {
        Instance().OnPreConfigMetadata(std::move(node));
    });
}

Engine::Routine NexoUtils::GetJsonResponseAsync(std::optional<std::string> url, Engine::HttpForm form,
                                                JsonCallback callback)
{
    const std::string address = url.value_or("");
    const std::shared_ptr<Engine::HttpOperation> operation = DataManagement::Network::POST(address, form);
    while (!operation->isDone()) {
        co_await Engine::NextFrame{};
    }
    const Engine::HttpRequest& request = operation->request();
    if (request.error() && !request.error()->empty()) {
        logger.LogError(*request.error());
        if (callback) {
            callback(std::nullopt);
        }
        co_return;
    }
    const std::string body = request.text();
    if (Engine::Application::isDebugBuild()) {
        logger.Log("NexoUtils Response: " + body);
    }
    std::string parseError;
    Engine::Json node = Engine::ParseJson(body, &parseError);
    if (node.is_discarded()) {
        // Handed on as no document, so the caller falls back as after a failed request.
        logger.LogError("NexoUtils: the reply of " + address + " is not valid JSON: " + parseError);
        if (callback) {
            callback(std::nullopt);
        }
        co_return;
    }
    if (callback) {
        callback(std::move(node));
    }
}

Engine::Routine NexoUtils::GetConfigAsync(std::string key, Engine::HttpForm form, JsonCallback callback)
{
    while (!Instance().IsInitialized) {
        co_await Engine::NextFrame{};
    }
    const auto& metadata = Instance().PreConfigMetadata();
    if (key == AdConfigUrlKey && metadata && metadata->adConfigUrl) {
        const std::string url = *metadata->adConfigUrl;
        if (!IsSecureOrLoopback(url)) {
            // The device form goes only over TLS, or to this machine.
            logger.LogError("NexoUtils: ad_config_url is not https, no request sent: " + url);
        } else {
            co_await GetJsonResponseAsync(url, std::move(form), std::move(callback));
            co_return;
        }
    }
    if (callback) {
        callback(std::nullopt);
    }
}

bool NexoUtils::IsSecureOrLoopback(const std::string& url)
{
    if (StartsWith(url, "https://")) {
        return true;
    }
    for (const char* loopback : {"http://127.0.0.1:", "http://127.0.0.1/", "http://localhost:", "http://localhost/",
                                 "http://[::1]:", "http://[::1]/"}) {
        if (StartsWith(url, loopback)) {
            return true;
        }
    }
    return false;
}

// The common form for the requests here: the default fields, then the timezone.
Engine::HttpForm NexoUtils::RequestForm()
{
    Engine::HttpForm form = getDefaultRequestParameters(std::nullopt);
    form.AddField("timezone", GetTimezone());
    return form;
}

std::string NexoUtils::PreConfigMetadataUrl()
{
    const CoreConfig* config = CoreConfig::Instance();
    // The built-in address stands in only for a missing configuration; one that exists is used as
    // it is.
    return config != nullptr ? config->PreConfigMetadataUrl : CoreConfig::DefaultPreConfigMetadataUrl;
}

void NexoUtils::OnPreConfigMetadata(std::optional<Engine::Json> node)
{
    // The first result wins, so a repeated request cannot change the metadata under those who have
    // already read it.
    if (IsInitialized) {
        return;
    }
    // Stored before the flag is raised, and for a missing document as well, so waiting requests
    // find a metadata object once IsInitialized is true.
    preConfigMetadata_.emplace(node);
    IsInitialized = true;
}

} // namespace QVR::Core::Utils
