#include "erp_instance_list_cubit.h"

namespace tarnwell {

ErpInstanceListCubit::ErpInstanceListCubit(std::shared_ptr<GetErpInstanceList> getErpInstanceList)
    : StateHolder<ErpInstanceListState>(ErpInstanceListInitial{}),
      getErpInstanceList_(std::move(getErpInstanceList)) {
}

QCoro::Task<void> ErpInstanceListCubit::fetchErpInstanceList() {
    emitState(ErpInstanceListLoading{});
    NoParams params;
    GetErpInstanceList::Result result = co_await getErpInstanceList_->call(params);
    if (result.isLeft()) {
        emitState(ErpInstanceListErrorState{result.left().message()});
        co_return;
    }
    emitState(ErpInstanceListLoaded{result.right()});
}

}  // namespace tarnwell
