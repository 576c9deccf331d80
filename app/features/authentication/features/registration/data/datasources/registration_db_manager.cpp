/*
 * Reads registrations by several keys and moves the latest-sign-in mark between them, with
 * hand-written SQL over four joined tables. The look-ups bind their arguments by position, so the
 * order in each argument list has to follow the question marks in its statement. The two update
 * methods first clear the mark on the user's other rows and then set it on the chosen one.
 * getUserRegistration depends on that work, because it accepts exactly one marked row per user.
 */
#include "registration_db_manager.h"

#include <QStringList>

#include "core/features/tenant/data/datasources/single_row.h"

namespace tarnwell {

namespace {

// Takes the user id first, then the ERP instance id. The inner joins also require both referenced
// rows to exist, so a registration whose user or ERP instance is gone is not found.
const QString kJoinedByIds = QStringLiteral(
    "SELECT \"registration_schema\".* FROM \"registration_schema\" "
    "INNER JOIN \"user_schema\" ON \"user_schema\".\"id\" = \"registration_schema\".\"user_id\" "
    "AND \"user_schema\".\"id\" = ? "
    "INNER JOIN \"erp_instance_schema\" "
    "ON \"erp_instance_schema\".\"id\" = \"registration_schema\".\"erp_instance_id\" "
    "AND \"erp_instance_schema\".\"id\" = ?");

// Takes the user's oid first, then the ERP instance code. The alias is the column name that
// CodeRow reads.
const QString kCodeByOidAndErpInstanceCode = QStringLiteral(
    "SELECT \"registration_schema\".\"code\" AS \"code\" FROM \"registration_schema\" "
    "INNER JOIN \"user_schema\" ON \"user_schema\".\"id\" = \"registration_schema\".\"user_id\" "
    "AND \"user_schema\".\"oid\" = ? "
    "INNER JOIN \"erp_instance_schema\" "
    "ON \"erp_instance_schema\".\"id\" = \"registration_schema\".\"erp_instance_id\" "
    "AND \"erp_instance_schema\".\"code\" = ?");

const QString kClearOtherErpInstances = QStringLiteral(
    "UPDATE \"registration_schema\" SET \"is_latest_sign_in\" = 0 "
    "WHERE \"user_id\" = ? AND NOT \"erp_instance_id\" = ?");
const QString kMarkErpInstance = QStringLiteral(
    "UPDATE \"registration_schema\" SET \"is_latest_sign_in\" = 1 "
    "WHERE \"user_id\" = ? AND \"erp_instance_id\" = ?");
// The code is bound twice: once to spare its own row, once to find the user it belongs to. A code
// that no row has yields no user, so nothing is cleared.
const QString kClearOtherCodesOfTheUser = QStringLiteral(
    "UPDATE \"registration_schema\" SET \"is_latest_sign_in\" = 0 "
    "WHERE NOT \"code\" = ? AND \"user_id\" IN "
    "(SELECT \"user_id\" FROM \"registration_schema\" WHERE \"code\" = ?)");
const QString kMarkCode = QStringLiteral(
    "UPDATE \"registration_schema\" SET \"is_latest_sign_in\" = 1 WHERE \"code\" = ?");

// The four tables share column names such as "id" and "code", so the columns are selected with
// prefixes, and modelOf reads each table back under its own name. A new table has to be added in
// the column list, the joins and modelOf alike.
QString userRegistrationStatement() {
    const QStringList columns{$RegistrationSchemaTable::declaration().prefixedColumns(),
                              $ErpInstanceSchemaTable::declaration().prefixedColumns(),
                              $UserSchemaTable::declaration().prefixedColumns(),
                              $TenantSchemaTable::declaration().prefixedColumns()};
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", "))
           + QStringLiteral(
               " FROM \"registration_schema\" "
               "INNER JOIN \"user_schema\" "
               "ON \"user_schema\".\"id\" = \"registration_schema\".\"user_id\" "
               "INNER JOIN \"erp_instance_schema\" "
               "ON \"erp_instance_schema\".\"id\" = \"registration_schema\".\"erp_instance_id\" "
               "INNER JOIN \"tenant_schema\" "
               "ON \"tenant_schema\".\"id\" = \"erp_instance_schema\".\"tenant_id\" "
               "WHERE \"user_schema\".\"oid\" = ? "
               "AND \"registration_schema\".\"is_latest_sign_in\" = 1");
}

struct CodeRow {
    QString code;
    static CodeRow read(const SqlRow& row) {
        // A NULL code becomes an empty string, so a row without a code still differs from no row
        // at all.
        return {row.text(QStringLiteral("code")).value_or(QString())};
    }
};

RegistrationModel modelOf(const SqlRow& row) {
    return RegistrationModel{
        .registration = DB_Registration::read(row, QStringLiteral("registration_schema")),
        .erpInstance = DB_ErpInstance::read(row, QStringLiteral("erp_instance_schema")),
        .user = DB_User::read(row, QStringLiteral("user_schema")),
        .tenant = DB_Tenant::read(row, QStringLiteral("tenant_schema")),
    };
}

}  // namespace

QCoro::Task<std::optional<DB_Registration>> RegistrationDBManager::getOptionalByUserIdErpInstanceId(
    qint64 userId, qint64 erpInstanceId) {
    QString sql = kJoinedByIds;
    SqlArguments arguments{std::int64_t{userId}, std::int64_t{erpInstanceId}};
    const SqlRows rows = co_await database().select(std::move(sql), std::move(arguments));
    co_return singleRowOrNone<DB_Registration>(rows);
}

QCoro::Task<std::optional<DB_Registration>> RegistrationDBManager::getOptionalByCode(QString code) {
    QString sql = QStringLiteral("SELECT * FROM \"registration_schema\" WHERE \"code\" = ?");
    SqlArguments arguments{std::move(code)};
    const SqlRows rows = co_await database().select(std::move(sql), std::move(arguments));
    co_return singleRowOrNone<DB_Registration>(rows);
}

QCoro::Task<std::optional<QString>> RegistrationDBManager::getOptionalCodeByUserOidErpInstanceCode(
    QString erpInstanceCode, QString oid) {
    QString sql = kCodeByOidAndErpInstanceCode;
    // The order of the statement, not of the parameters: the oid comes first. Both are QString, so
    // a swap would compile and simply match nothing or the wrong row.
    SqlArguments arguments{std::move(oid), std::move(erpInstanceCode)};
    const SqlRows rows = co_await database().select(std::move(sql), std::move(arguments));
    const std::optional<CodeRow> row = singleRowOrNone<CodeRow>(rows);
    std::optional<QString> code;
    if (row) {
        code = row->code;
    }
    co_return code;
}

QCoro::Task<RegistrationModel> RegistrationDBManager::getUserRegistration(QString oid) {
    QString sql = userRegistrationStatement();
    SqlArguments arguments{std::move(oid)};
    const SqlRows rows = co_await database().select(std::move(sql), std::move(arguments));
    // Both cases are errors because the caller needs one definite registration. Zero rows can also
    // mean that the oid is unknown or that a joined row, such as the tenant, is missing.
    if (rows.size() != 1) {
        throw std::logic_error(rows.empty()
                                   ? "The user has no registration marked as the latest sign-in"
                                   : "The user has several registrations marked as the latest "
                                     "sign-in");
    }
    co_return modelOf(rows.front());
}

// With user 7 registered at ERP instances 3 and 5, the call (5, 7) sets the mark of 3 to 0 and
// that of 5 to 1. The registration has to exist already: for an instance 9 without a row, both
// marks would be cleared and none set, and getUserRegistration would then throw. The two
// statements are one atomic step only on an open transaction.
QCoro::Task<void> RegistrationDBManager::updateOnLatestSignIn(qint64 erpInstanceId, qint64 userId) {
    QString clear = kClearOtherErpInstances;
    SqlArguments clearArguments{std::int64_t{userId}, std::int64_t{erpInstanceId}};
    co_await database().execute(std::move(clear), std::move(clearArguments));
    QString mark = kMarkErpInstance;
    SqlArguments markArguments{std::int64_t{userId}, std::int64_t{erpInstanceId}};
    co_await database().execute(std::move(mark), std::move(markArguments));
}

QCoro::Task<void> RegistrationDBManager::updateOnLastSignInByCode(QString code) {
    QString clear = kClearOtherCodesOfTheUser;
    // Copies the code twice, because the mark statement still needs it; the last use below may
    // move it.
    SqlArguments clearArguments{code, code};
    co_await database().execute(std::move(clear), std::move(clearArguments));
    QString mark = kMarkCode;
    SqlArguments markArguments{std::move(code)};
    co_await database().execute(std::move(mark), std::move(markArguments));
}

}  // namespace tarnwell
