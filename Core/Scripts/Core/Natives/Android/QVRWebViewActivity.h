#pragma once

#include "Platform/Android/JavaClass.h"
#include "Platform/Android/JavaProxy.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace QVR::WebView {

// The maker's full-screen web-view activity. Its messages arrive on the Java thread that delivers
// them: MessageReceived must be thread-safe or post to the main thread itself.
class QVRWebViewActivity {
public:
    static constexpr const char* JavaClassName = "com.quorvel.qvr.androidlib.webview_activity.WebViewActivity";

    static inline std::function<void(const std::string&)> MessageReceived;

    static QVRWebViewActivity& Instance();
    static void ShowWebView(const std::string& url);
    static void CloseWebView();
    static void ResetStatics();

private:
    QVRWebViewActivity();
    std::optional<Engine::Android::JavaClass> _webViewActivity;
};

class WebViewActivityListener : public Engine::Android::JavaProxy {
public:
    static constexpr const char* JavaInterfaceName =
        "com.quorvel.qvr.androidlib.webview_activity.WebViewActivityListener";
    explicit WebViewActivityListener(QVRWebViewActivity* activity) : JavaProxy(JavaInterfaceName), activity_(activity)
    {}
    // A null message is dropped.
    void OnMessageReceived(const std::optional<std::string>& message);
    Engine::Android::JavaValue Invoke(const std::string& methodName, const Engine::Android::JavaArgs& args) override;

private:
    QVRWebViewActivity* activity_;
};

} // namespace QVR::WebView
