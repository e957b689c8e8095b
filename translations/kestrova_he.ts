<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>Login_System</name>
    <message>
        <source>Kestrova Point of Sale System
Ask your administrator for a user ID
and keep your password to yourself.</source>
        <translation>מערכת הקופה קסטרובה
בקשו מזהה משתמש מהמנהל
ושמרו את הסיסמה לעצמכם.</translation>
    </message>
    <message>
        <source>Login System</source>
        <translation>כניסה למערכת</translation>
    </message>
    <message>
        <source>Employee ID</source>
        <translation>מספר עובד</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>סיסמה</translation>
    </message>
    <message>
        <source>Log In as Employee</source>
        <translation>כניסה כעובד</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>או</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>מנהל</translation>
    </message>
    <message>
        <source>All fields are required</source>
        <translation>יש למלא את כל השדות</translation>
    </message>
    <message>
        <source>Invalid USERNAME / PASSWORD</source>
        <translation>שם משתמש / סיסמה שגויים</translation>
    </message>
</context>
<context>
    <name>SearchColumn</name>
    <message>
        <source>pd_category</source>
        <translation>קטגוריה</translation>
    </message>
    <message>
        <source>pd_name</source>
        <translation>שם המוצר</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>דוא״ל</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>פרטי קשר</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Active</source>
        <translation>פעיל</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>לא פעיל</translation>
    </message>
</context>
<context>
    <name>UserType</name>
    <message>
        <source>Employee</source>
        <translation>עובד</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>מנהל</translation>
    </message>
</context>
<context>
    <name>categoryClass</name>
    <message>
        <source>Kestrova Point of Sales Systen</source>
        <translation>מערכת הקופה קסטרובה</translation>
    </message>
    <message>
        <source>Manage Product Category</source>
        <translation>ניהול קטגוריות מוצרים</translation>
    </message>
    <message>
        <source>Category Code</source>
        <translation>קוד קטגוריה</translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation>שם קטגוריה</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>מצב</translation>
    </message>
    <message>
        <source>Cat Code</source>
        <translation>קוד</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Please select category from the list</source>
        <translation>נא לבחור קטגוריה מהרשימה</translation>
    </message>
    <message>
        <source>Error, please try again</source>
        <translation>שגיאה, נא לנסות שוב</translation>
    </message>
    <message>
        <source>Category Deleted Successfully</source>
        <translation>הקטגוריה נמחקה בהצלחה</translation>
    </message>
    <message>
        <source>Category Added Successfully</source>
        <translation>הקטגוריה נוספה בהצלחה</translation>
    </message>
    <message>
        <source>Category already present, try different</source>
        <translation>הקטגוריה כבר קיימת, נסו קוד אחר</translation>
    </message>
    <message>
        <source>All fields should be required</source>
        <translation>יש למלא את כל השדות</translation>
    </message>
    <message>
        <source>Category Updated Successfully</source>
        <translation>הקטגוריה עודכנה בהצלחה</translation>
    </message>
    <message>
        <source>All fields must be required</source>
        <translation>יש למלא את כל השדות</translation>
    </message>
</context>
<context>
    <name>productClass</name>
    <message>
        <source>Empty</source>
        <translation>ריק</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>בחרו</translation>
    </message>
    <message>
        <source>Kestrovr Point of Sale</source>
        <translation>קופת קסטרובה</translation>
    </message>
    <message>
        <source>P ID</source>
        <translation>קוד</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>סוג</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>מחיר</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>מצב</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>כמות</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>מס</translation>
    </message>
    <message>
        <source>Select Product from the List</source>
        <translation>בחרו מוצר מהרשימה</translation>
    </message>
    <message>
        <source>Invalid Product</source>
        <translation>מוצר לא תקין</translation>
    </message>
    <message>
        <source>Product Deleted Successfully</source>
        <translation>המוצר נמחק בהצלחה</translation>
    </message>
    <message>
        <source>Manage Product Details</source>
        <translation>ניהול פרטי מוצרים</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>קוד מוצר</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>כמות</translation>
    </message>
    <message>
        <source>Search Product</source>
        <translation>חיפוש מוצר</translation>
    </message>
    <message>
        <source>Product Added Successfully</source>
        <translation>המוצר נוסף בהצלחה</translation>
    </message>
    <message>
        <source>Product already present, try different</source>
        <translation>המוצר כבר קיים, נסו קוד אחר</translation>
    </message>
    <message>
        <source>Category, Code, Name and Price fields are required</source>
        <translation>השדות קטגוריה, קוד, שם ומחיר הם חובה</translation>
    </message>
    <message>
        <source>Product Updated Successfully</source>
        <translation>המוצר עודכן בהצלחה</translation>
    </message>
    <message>
        <source>Please select product from list</source>
        <translation>נא לבחור מוצר מהרשימה</translation>
    </message>
</context>
<context>
    <name>storeClass</name>
    <message>
        <source>Kestrova Pont of Sale System</source>
        <translation>מערכת הקופה קסטרובה</translation>
    </message>
    <message>
        <source>Store ID</source>
        <translation>מספר חנות</translation>
    </message>
    <message>
        <source>Store ID to search for</source>
        <translation>מספר החנות לחיפוש</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>חיפוש</translation>
    </message>
    <message>
        <source>Store Details</source>
        <translation>פרטי החנות</translation>
    </message>
    <message>
        <source>Store ID of the picked row, read-only</source>
        <translation>מספר החנות של השורה שנבחרה, לקריאה בלבד</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>License No</source>
        <translation>מספר רישיון</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>כתובת</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>עדכון</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ניקוי</translation>
    </message>
    <message>
        <source>Store ID.</source>
        <translation>מספר חנות</translation>
    </message>
    <message>
        <source>Store Name</source>
        <translation>שם החנות</translation>
    </message>
    <message>
        <source>Store License</source>
        <translation>רישיון</translation>
    </message>
    <message>
        <source>Store Info Updated Successfully</source>
        <translation>פרטי החנות עודכנו בהצלחה</translation>
    </message>
    <message>
        <source>Invalid Store ID.</source>
        <translation>מספר חנות לא תקין</translation>
    </message>
    <message>
        <source>Store ID. must be required</source>
        <translation>יש להזין מספר חנות</translation>
    </message>
    <message>
        <source>No record found</source>
        <translation>לא נמצאה רשומה</translation>
    </message>
    <message>
        <source>Store ID. should be required</source>
        <translation>יש להזין מספר חנות</translation>
    </message>
</context>
<context>
    <name>userClass</name>
    <message>
        <source>Kestrova Payroll System</source>
        <translation>מערכת ניהול עובדים קסטרובה</translation>
    </message>
    <message>
        <source>Search User</source>
        <translation>חיפוש משתמש</translation>
    </message>
    <message>
        <source>User Details</source>
        <translation>פרטי המשתמש</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>מזהה</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>שם</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>סיסמה</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>סוג</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>מצב</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>דוא״ל</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>פרטי קשר</translation>
    </message>
    <message>
        <source>User ID must be required</source>
        <translation>יש להזין מזהה משתמש</translation>
    </message>
    <message>
        <source>Invalid User ID</source>
        <translation>מזהה משתמש לא תקין</translation>
    </message>
    <message>
        <source>User Deleted Successfully</source>
        <translation>המשתמש נמחק בהצלחה</translation>
    </message>
    <message>
        <source>User Added Successfully</source>
        <translation>המשתמש נוסף בהצלחה</translation>
    </message>
    <message>
        <source>This user ID already assigned, try different ID</source>
        <translation>מזהה המשתמש הזה כבר תפוס, נסו מזהה אחר</translation>
    </message>
    <message>
        <source>User ID, Password and Name must be required</source>
        <translation>מזהה משתמש, סיסמה ושם הם שדות חובה</translation>
    </message>
    <message>
        <source>User Updated Successfully</source>
        <translation>המשתמש עודכן בהצלחה</translation>
    </message>
    <message>
        <source>Invalid Employee ID</source>
        <translation>מספר עובד לא תקין</translation>
    </message>
</context>
</TS>
