/*
 * Registers the daily bonus's configuration and its four working classes in the container, so that
 * its views can ask for interfaces such as IDailyBonusObtained without naming a concrete class.
 */
#include "features/dailybonus/api/DailyBonusInstaller.h"

#include "core/di/Container.h"
#include "features/dailybonus/DailyBonusAvailable.h"
#include "features/dailybonus/DailyBonusController.h"
#include "features/dailybonus/DailyBonusObtained.h"
#include "features/dailybonus/DailyBonusTimeLeft.h"
#include "features/dailybonus/api/IDailyBonusAvailable.h"
#include "features/dailybonus/api/IDailyBonusObtained.h"
#include "game/config/streams/IDailyBonusConfigStream.h"
#include "game/daily/IDailyBonusTimeLeft.h"
#include "game/user/IUserLoggedStream.h"
#include "ui/popups/IPopupWaitingQueueStream.h"
#include "ui/popups/IPresentingPopupStream.h"

void DailyBonusInstaller::InstallBindings(Velmo::Common::DI::Container& container) {
    container.BindInstance(visualConfiguration);
    // NonLazy asks for each of these to be built even when nothing resolves it, and AsSingle keeps
    // one instance behind all its interfaces.
    container.BindInterfacesAndSelfTo<DailyBonusAvailable>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<DailyBonusObtained>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<DailyBonusTimeLeft>().AsSingle().NonLazy();
    container.BindInterfacesAndSelfTo<DailyBonusController>().AsSingle().NonLazy();
}
