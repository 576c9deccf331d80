#include "erp_instance_list_cubit.h"

#include <QDebug>
#include <QLoggingCategory>
#include <exception>
#include <optional>

Q_LOGGING_CATEGORY(erpInstanceListLog, "tarnwell.erp_instance")

namespace tarnwell {

ErpInstanceListCubit::ErpInstanceListCubit(std::shared_ptr<GetErpInstanceList> getErpInstanceList)
    : StateHolder<ErpInstanceListState>(ErpInstanceListInitial{}),
      getErpInstanceList_(std::move(getErpInstanceList)) {
}

QCoro::Task<void> ErpInstanceListCubit::fetchErpInstanceList() {
    emitState(ErpInstanceListLoading{});
    NoParams params;
    std::optional<GetErpInstanceList::Result> answer;
    try {
        answer = co_await getErpInstanceList_->call(params);
    } catch (const std::exception& error) {
        // A request that breaks off (the sign-in window closed, an unreadable entry) must not
        // leave the picker waiting for ever.
        emitState(ErpInstanceListErrorState{QString::fromUtf8(error.what())});
        co_return;
    }
    const GetErpInstanceList::Result& result = *answer;
    if (result.isLeft()) {
        emitState(ErpInstanceListErrorState{result.left().message()});
        co_return;
    }
    const qsizetype count = qsizetype(result.right().size());
    emitState(ErpInstanceListLoaded{result.right()});
    // Once the picker shows them: the developer log tells how many the account holds.
    qCInfo(erpInstanceListLog).noquote()
        << QStringLiteral("ERP instance list: %1 instances").arg(count);
}

}  // namespace tarnwell
