#include "Core/Scripts/Core/Natives/Android/QVRWebViewActivity.h"

#include "Platform/Engine/Log.h"

#include <exception>

namespace QVR::WebView {

QVRWebViewActivity::QVRWebViewActivity()
{
    try {
        _webViewActivity.emplace(JavaClassName);
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
}

namespace {

std::unique_ptr<QVRWebViewActivity>& MadeActivity()
{
    static std::unique_ptr<QVRWebViewActivity> activity;
    return activity;
}

} // namespace

QVRWebViewActivity& QVRWebViewActivity::Instance()
{
    auto& activity = MadeActivity();
    if (activity == nullptr) {
        activity.reset(new QVRWebViewActivity());
    }
    return *activity;
}

// A new process looks the activity class up again.
void QVRWebViewActivity::ResetStatics() { MadeActivity().reset(); }

void QVRWebViewActivity::ShowWebView(const std::string& url)
{
    QVRWebViewActivity& activity = Instance();
    if (!activity._webViewActivity) {
        return;
    }
    try {
        activity._webViewActivity->CallStatic<void>("startWebViewActivity", url,
                                                    std::make_shared<WebViewActivityListener>(&activity));
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
}

void QVRWebViewActivity::CloseWebView()
{
    QVRWebViewActivity& activity = Instance();
    if (!activity._webViewActivity) {
        return;
    }
    try {
        activity._webViewActivity->CallStatic<void>("close");
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
}

void WebViewActivityListener::OnMessageReceived(const std::optional<std::string>& message)
{
    if (message && activity_ != nullptr && QVRWebViewActivity::MessageReceived) {
        QVRWebViewActivity::MessageReceived(*message);
    }
}

Engine::Android::JavaValue WebViewActivityListener::Invoke(const std::string& methodName,
                                                           const Engine::Android::JavaArgs& args)
{
    if (methodName == "OnMessageReceived" && args.size() == 1) {
        OnMessageReceived(args[0].AsString());
        return {};
    }
    return JavaProxy::Invoke(methodName, args);
}

} // namespace QVR::WebView
