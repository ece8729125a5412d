/*
 * Registers the banner's services as single instances, all created eagerly through NonLazy rather
 * than on first request. The enabled and can-be-shown streams depend on the constructor's flag.
 */
#include "features/banner/api/BannerInstaller.h"

#include "core/di/Container.h"
#include "features/banner/BannerActuallPercentHeightStream.h"
#include "features/banner/BannerCanBeShownStream.h"
#include "features/banner/BannerController.h"
#include "features/banner/BannerEnabledStream.h"

void BannerInstaller::InstallBindings(Velmo::Common::DI::Container& container) {
    container.BindInterfacesAndSelfTo<BannerController>().AsSingle().NonLazy();
    // With the flag off, these two bindings must come from elsewhere, otherwise whatever asks for
    // them finds none.
    if (_useDirectBannerStream) {
        container.BindInterfacesAndSelfTo<BannerEnabledStream>().AsSingle().NonLazy();
        container.BindInterfacesAndSelfTo<BannerCanBeShownStream>().AsSingle().NonLazy();
    }
    container.BindInterfacesAndSelfTo<BannerActuallPercentHeightStream>().AsSingle().NonLazy();
}
