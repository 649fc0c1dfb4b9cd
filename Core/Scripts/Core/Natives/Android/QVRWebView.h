#pragma once

#include "Platform/Android/JavaObject.h"
#include "Platform/Android/JavaProxy.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace QVR::WebView {

// The maker's embedded web view: loads addresses, runs scripts, and hands addresses that start with
// a chosen prefix to the game (on the main thread) instead of loading them. One view at a time.
class QVRWebView : public std::enable_shared_from_this<QVRWebView> {
public:
    static constexpr const char* JavaClassName = "com.quorvel.qvr.androidlib.webview.Webview";

    // The view, made (and its Java side initialised) when there is none.
    static std::shared_ptr<QVRWebView> Create();
    // A new process has no view: the one made before goes, with its listener.
    static void ResetStatics();

    ~QVRWebView();

    // Prefixes without duplicates, in first-occurrence order, replacing the earlier list.
    void OverrideUrlSchemes(std::function<void(const std::string&)> onOverrideUrl,
                            const std::vector<std::string>& urls);
    std::vector<std::string> UrlsToOverride() const;

    void ClearCache();
    void LoadUrl(const std::string& url);
    void SetVisible(bool visible);
    void EvaluateJS(const std::string& js, std::function<void(const std::string&)> onResult);
    // Destroys the Java view; the next Create makes a new one.
    void Dispose();

    // From the Java thread: true when the address starts with a prefix to override, and then the
    // game's callback runs on the main thread.
    bool OnUrlIntercept(const std::string& url);

private:
    QVRWebView() = default;
    void Init();
    template <typename Call>
    void Native(const char* what, Call call);

    mutable std::mutex mutex_; // the prefixes and the callback are read on the Java thread
    std::vector<std::string> urlsToOverride_;
    std::function<void(const std::string&)> onOverrideUrl_;
    std::shared_ptr<Engine::Android::JavaObject> webViewProxy_;

    static inline std::shared_ptr<QVRWebView> _webView;
};

// The view's listener on the Java side.
class WebviewListener : public Engine::Android::JavaProxy {
public:
    static constexpr const char* JavaInterfaceName = "com.quorvel.qvr.androidlib.webview.WebviewListener";
    explicit WebviewListener(std::weak_ptr<QVRWebView> webView)
        : JavaProxy(JavaInterfaceName), webView_(std::move(webView))
    {}
    Engine::Android::JavaValue Invoke(const std::string& methodName, const Engine::Android::JavaArgs& args) override;

private:
    std::weak_ptr<QVRWebView> webView_;
};

// A script's result, delivered on the Java thread that reports it.
class JSEvalResult : public Engine::Android::JavaProxy {
public:
    static constexpr const char* JavaInterfaceName = "com.quorvel.qvr.androidlib.webview.JSEvalResult";
    explicit JSEvalResult(std::function<void(const std::string&)> onResult)
        : JavaProxy(JavaInterfaceName), onResult_(std::move(onResult))
    {}
    Engine::Android::JavaValue Invoke(const std::string& methodName, const Engine::Android::JavaArgs& args) override;

private:
    std::function<void(const std::string&)> onResult_;
};

// What an intercepted address may show in the log: its scheme and host, never its path or query,
// which may carry tokens.
std::string LoggableAddress(const std::string& url);

} // namespace QVR::WebView
