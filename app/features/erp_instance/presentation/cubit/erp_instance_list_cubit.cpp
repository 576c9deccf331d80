#include "erp_instance_list_cubit.h"

#include <exception>
#include <optional>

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
    emitState(ErpInstanceListLoaded{result.right()});
}

}  // namespace tarnwell
