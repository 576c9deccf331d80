#pragma once

#include <QCoroTask>
#include <memory>
#include <vector>

#include "core/domain/usecases/no_params.h"
#include "core/domain/usecases/use_case.h"
#include "core/presentation/state/state_holder.h"
#include "erp_instance_list_state.h"

namespace tarnwell {

// The list of ERP instances the signed-in account may use, fetched once for one picker.
class ErpInstanceListCubit final : public StateHolder<ErpInstanceListState> {
    Q_OBJECT
public:
    using GetErpInstanceList = UseCase<std::vector<ErpInstance>, NoParams>;

    explicit ErpInstanceListCubit(std::shared_ptr<GetErpInstanceList> getErpInstanceList);

    [[nodiscard]] QCoro::Task<void> fetchErpInstanceList();

private:
    std::shared_ptr<GetErpInstanceList> getErpInstanceList_;
};

}  // namespace tarnwell
