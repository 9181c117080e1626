// RegisterCoreComponents: one registration per component type, by the type name its scene data uses.
#include "core/system/CoreComponents.h"

#include "core/media/AssetBundleManager.h"
#include "core/media/AudioSystem.h"
#include "core/media/AudioSystemPlaySE.h"
#include "core/media/TouchListener.h"
#include "core/resources/CollaborationLanguage.h"
#include "core/resources/ResourceLoad.h"
#include "core/storage/FileSystem.h"
#include "core/system/GameSystem.h"
#include "core/system/Startup.h"
#include "events/ScheduleSystem.h"
#include "platform/device/WebView.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/net/HttpPoller.h"
#include "server/account/GooglePlayZeroTapSignIn.h"
#include "server/device/LobiWrapper.h"
#include "server/features/AdManager.h"
#include "server/http/HttpSystem.h"

namespace kingdom {

// Ties the type names found in scene data to C++ classes by filling the engine's
// ComponentRegistry, one call per type. It only registers and creates no component itself, so it
// has to run before a scene that uses these names is loaded. The template argument is the class
// and the text is the name looked up, so renaming a class must leave its text alone.
void RegisterCoreComponents()
{
    using engine::ComponentRegistry;
    ComponentRegistry::Register<GameSystem>("GameSystem");
    ComponentRegistry::Register<Startup>("Startup");
    ComponentRegistry::Register<FileSystem>("FileSystem");
    ComponentRegistry::Register<ResourceLoad>("ResourceLoad");
    ComponentRegistry::Register<AudioSystem>("AudioSystem");
    ComponentRegistry::Register<AudioSystemPlaySE>("AudioSystemPlaySE");
    ComponentRegistry::Register<AssetBundleManager>("AssetBundleManager");
    ComponentRegistry::Register<HttpSystem>("HttpSystem");
    // The name carries no namespace, although the class lives in engine.
    ComponentRegistry::Register<engine::HttpPoller>("HttpPoller");
    ComponentRegistry::Register<ScheduleSystem>("ScheduleSystem");
    ComponentRegistry::Register<GooglePlayZeroTapSignIn>("GooglePlayZeroTapSignIn");
    ComponentRegistry::Register<LobiWrapper>("LobiWrapper");
    ComponentRegistry::Register<AdManager>("AdManager");
    // The one entry whose name differs from its class: the scene data says "WebViewObject" for
    // WebView.
    ComponentRegistry::Register<engine::WebView>("WebViewObject");
    ComponentRegistry::Register<CollaborationLanguage>("CollaborationLanguage");
    ComponentRegistry::Register<TouchListener>("TouchListener");
}

} // namespace kingdom
