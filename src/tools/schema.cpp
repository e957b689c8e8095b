#include "tools/schema.h"

#include "db/password.h"
#include "db/schema.h"

namespace tools {

void seedStore(db::Connection& connection) {
    connection.execute("insert into storeinfo (sid,store_name,license,address) values (?,?,?,?)",
                       {std::string("1"), std::string("Kestrova Corner Shop"), std::string("TL-0001"),
                        std::string("1 Market Street\nOld Town")});
}

void addUser(db::Connection& connection, const std::string& uid, const std::string& name,
             const std::string& password, const std::string& utype) {
    connection.execute(
        "insert into " + db::table("user") +
            " (uid,name,pass,utype,status,email,contact) values (?,?,?,?,?,?,?)",
        {uid, name, db::hashPassword(password), utype, std::string("Active"), std::string(), std::string()});
}

void addDemoCatalogue(db::Connection& connection) {
    struct Category {
        const char *code, *name, *status;
    };
    const Category categories[] = {{"C01", "Drinks", "Active"},
                                   {"C02", "Bakery", "Active"},
                                   {"C03", "Snacks", "Active"},
                                   {"C04", "Seasonal", "Inactive"}};
    for (const auto& c : categories)
        connection.execute("insert into category (cat_id,cat_name,status) values (?,?,?)",
                           {std::string(c.code), std::string(c.name), std::string(c.status)});

    struct Product {
        const char *code, *name, *category, *price, *qty, *tax;
    };
    const Product products[] = {
        {"P001", "Cola", "C01", "1.50", "48", "5"},
        {"P002", "Orange Juice", "C01", "2.20", "24", "5"},
        {"P003", "Water", "C01", "0.80", "60", ""},
        {"P004", "Bread", "C02", "2.50", "20", "5"},
        {"P005", "Croissant", "C02", "1.20", "30", "5"},
        {"P006", "Crisps", "C03", "1.00", "40", "12.5"},
        {"P007", "Chocolate", "C03", "1.75", "35", "12.5"},
        {"P008", "Mince Pie", "C04", "0.90", "50", "5"},
    };
    for (const auto& p : products)
        connection.execute(
            "insert into product (pd_id,pd_name,pd_category,price,qty,status,tax) values (?,?,?,?,?,?,?)",
            {std::string(p.code), std::string(p.name), std::string(p.category), std::string(p.price),
             std::string(p.qty), std::string("Active"), std::string(p.tax)});
}

}  // namespace tools
