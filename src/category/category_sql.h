#pragma once

// Statements of the category screen; every typed value is a bound parameter.
namespace category_sql {

inline constexpr const char* kAll = "select * from category order by id";
inline constexpr const char* kFindByCode = "select * from category where cat_id = ?";
inline constexpr const char* kInsert = "insert into category (cat_id,cat_name,status) values (?,?,?)";
inline constexpr const char* kUpdate = "update category set cat_name= ?, status = ? where cat_id = ?";
inline constexpr const char* kDelete = "delete from category where cat_id = ?";

}  // namespace category_sql
