#include "Core/Scripts/Core/Natives/Android/QVRWebView.h"

#include "Core/Scripts/QVRManager.h"

#include "Platform/Engine/Log.h"

#include <algorithm>
#include <exception>

namespace QVR::WebView {

std::string LoggableAddress(const std::string& url)
{
    const auto scheme = url.find("://");
    if (scheme == std::string::npos) {
        const auto colon = url.find(':');
        return colon == std::string::npos ? std::string() : url.substr(0, colon + 1);
    }
    const std::size_t hostStart = scheme + 3;
    std::size_t hostEnd = url.find_first_of("/?#", hostStart);
    if (hostEnd == std::string::npos) {
        hostEnd = url.size();
    }
    std::string host = url.substr(hostStart, hostEnd - hostStart);
    if (const auto at = host.rfind('@'); at != std::string::npos) {
        host.erase(0, at + 1); // user and password stay out
    }
    return url.substr(0, hostStart) + host;
}

std::shared_ptr<QVRWebView> QVRWebView::Create()
{
    if (_webView == nullptr) {
        _webView = std::shared_ptr<QVRWebView>(new QVRWebView());
        _webView->Init();
    }
    return _webView;
}

void QVRWebView::ResetStatics() { _webView.reset(); }

QVRWebView::~QVRWebView()
{
    if (webViewProxy_ != nullptr) {
        try {
            webViewProxy_->Dispose();
        } catch (...) {
        }
    }
}

template <typename Call>
void QVRWebView::Native(const char* what, Call call)
{
    if (webViewProxy_ == nullptr) {
        return;
    }
    try {
        call(*webViewProxy_);
    } catch (...) {
        Engine::Debug::LogError(std::string("QVRWebView: ") + what + " failed");
        Engine::Debug::LogException(std::current_exception());
    }
}

void QVRWebView::Init()
{
    try {
        webViewProxy_ = Engine::Android::JavaObject::New(JavaClassName);
        webViewProxy_->Call<void>("init", std::make_shared<WebviewListener>(weak_from_this()));
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
        webViewProxy_.reset();
    }
}

void QVRWebView::OverrideUrlSchemes(std::function<void(const std::string&)> onOverrideUrl,
                                    const std::vector<std::string>& urls)
{
    std::vector<std::string> unique;
    for (const std::string& url : urls) {
        if (std::find(unique.begin(), unique.end(), url) == unique.end()) {
            unique.push_back(url);
        }
    }
    std::lock_guard lock(mutex_);
    onOverrideUrl_ = std::move(onOverrideUrl);
    urlsToOverride_ = std::move(unique);
}

std::vector<std::string> QVRWebView::UrlsToOverride() const
{
    std::lock_guard lock(mutex_);
    return urlsToOverride_;
}

void QVRWebView::ClearCache()
{
    Native("clearCache", [](Engine::Android::JavaObject& view) { view.Call<void>("clearCache"); });
}

void QVRWebView::LoadUrl(const std::string& url)
{
    Native("loadUrl", [&url](Engine::Android::JavaObject& view) { view.Call<void>("loadUrl", url); });
}

void QVRWebView::SetVisible(bool visible)
{
    Native("setVisible", [visible](Engine::Android::JavaObject& view) { view.Call<void>("setVisible", visible); });
}

void QVRWebView::EvaluateJS(const std::string& js, std::function<void(const std::string&)> onResult)
{
    Native("evaluateJavascript", [&js, &onResult](Engine::Android::JavaObject& view) {
        view.Call<void>("evaluateJavascript", js, std::make_shared<JSEvalResult>(std::move(onResult)));
    });
}

void QVRWebView::Dispose()
{
    Native("destroy", [](Engine::Android::JavaObject& view) { view.Call<void>("destroy"); });
    if (webViewProxy_ != nullptr) {
        try {
            webViewProxy_->Dispose();
        } catch (...) {
        }
        webViewProxy_.reset();
    }
    if (_webView.get() == this) {
        _webView.reset();
    }
}

bool QVRWebView::OnUrlIntercept(const std::string& url)
{
    Engine::Debug::Log("OnUrlIntercept : " + LoggableAddress(url));
    {
        std::lock_guard lock(mutex_);
        const bool matches = std::any_of(urlsToOverride_.begin(), urlsToOverride_.end(),
                                         [&url](const std::string& prefix) { return url.rfind(prefix, 0) == 0; });
        if (!matches) {
            return false;
        }
    }
    // The callback is the view's when the main thread gets to it, not when the Java side asked.
    QVRManager::RunOnMainThread([view = shared_from_this(), url] {
        std::function<void(const std::string&)> callback;
        {
            std::lock_guard lock(view->mutex_);
            callback = view->onOverrideUrl_;
        }
        if (callback) {
            callback(url);
        }
    });
    return true;
}

Engine::Android::JavaValue WebviewListener::Invoke(const std::string& methodName, const Engine::Android::JavaArgs& args)
{
    if (methodName == "OnUrlIntercept" && args.size() == 1) {
        const auto view = webView_.lock();
        return Engine::Android::JavaValue(view != nullptr && view->OnUrlIntercept(args[0].AsString().value_or("")));
    }
    return JavaProxy::Invoke(methodName, args);
}

Engine::Android::JavaValue JSEvalResult::Invoke(const std::string& methodName, const Engine::Android::JavaArgs& args)
{
    if (methodName == "OnResult" && args.size() == 1) {
        if (onResult_) {
            onResult_(args[0].AsString().value_or(""));
        }
        return {};
    }
    return JavaProxy::Invoke(methodName, args);
}

} // namespace QVR::WebView
