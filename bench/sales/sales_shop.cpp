#include "sales_shop.h"

#include <cstdint>
#include <cstdio>
#include <string>

#include "db/connection.h"
#include "support/sales_search.h"

namespace bench {

bench::WorkDir& salesShop() {
    static bench::WorkDir dir;
    static const bool filled = [] {
        const int lines = salesLines();
        db::Connection connection(dir.database());
        db::Transaction transaction(connection);
        const char* items[] = {"Cola",   "Orange Juice", "Water",     "Bread",     "Croissant",
                               "Crisps", "Chocolate",    "Mince Pie", "COCA COLA", "Loose Item"};
        const char* amounts[] = {"1.5", "2.2", "0.8", "2.5", "1.2", "1.0", "1.75", "0.9", "12.0", "0.25"};
        const char* taxes[] = {"5.0", "5.0", "0", "5.0", "5.0", "12.5", "12.5", "5.0", "5.0", "0"};
        db::Statement insert(
            connection,
            "insert into bill_items (bill_no,bill_date,item_name,bill_qty,bill_amount,bill_tax) "
            "values (?,?,?,?,?,?)");
        for (int i = 0; i < lines; ++i) {
            const int day = i / 3000;  // about 333 days of 3000 lines
            const int month = 1 + day / 28;
            char date[16];
            std::snprintf(date, sizeof date, "2026%02d%02d", month > 12 ? 12 : month, 1 + day % 28);
            insert.execute({static_cast<std::int64_t>(20260101090000LL + i / 3), std::string(date),
                            std::string(items[i % 10]), std::string("1"), std::string(amounts[i % 10]),
                            std::string(taxes[i % 10])});
        }
        transaction.commit();
        return true;
    }();
    (void)filled;
    return dir;
}

}  // namespace bench
