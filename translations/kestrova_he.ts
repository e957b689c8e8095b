<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>Dialogs</name>
    <message>
        <source>Error</source>
        <translation>שגיאה</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;כן</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;לא</translation>
    </message>
    <message>
        <source>Approval</source>
        <translation>אישור</translation>
    </message>
    <message>
        <source>Employee ID</source>
        <translation>מספר עובד</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>סיסמה</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>Error due to : </source>
        <translation>שגיאה בגלל: </translation>
    </message>
</context>
<context>
    <name>Kestrova</name>
    <message>
        <source>Kestrova Point of Sale System</source>
        <translation>מערכת הקופה Kestrova</translation>
    </message>
    <message>
        <source>Welcome to Kestrova Point of Sale System		Version 10		 Date: %1		 Time: %2</source>
        <translation>ברוכים הבאים למערכת הקופה Kestrova		גרסה 10		 תאריך: %1		 שעה: %2</translation>
    </message>
    <message>
        <source>Welcome to Kestrova Point of Sale System		 Date: %1		 Time: %2</source>
        <translation>ברוכים הבאים למערכת הקופה Kestrova		 תאריך: %1		 שעה: %2</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>תפריט</translation>
    </message>
    <message>
        <source>Store Info</source>
        <translation>פרטי החנות</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>קטגוריה</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>מוצרים</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>מכירות</translation>
    </message>
    <message>
        <source>User</source>
        <translation>משתמש</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>יציאה</translation>
    </message>
    <message>
        <source>Cash Up</source>
        <translation>סגירת קופה</translation>
    </message>
</context>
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
    <name>Look</name>
    <message>
        <source>Logout</source>
        <translation>התנתקות</translation>
    </message>
</context>
<context>
    <name>Payment</name>
    <message>
        <source>Cash</source>
        <translation>מזומן</translation>
    </message>
    <message>
        <source>Visa Card</source>
        <translation>כרטיס ויזה</translation>
    </message>
    <message>
        <source>Master Card</source>
        <translation>מאסטרקארד</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Receipt not printed: </source>
        <translation>הקבלה לא הודפסה: </translation>
    </message>
    <message>
        <source>Cash drawer not opened: </source>
        <translation>מגירת הקופה לא נפתחה: </translation>
    </message>
</context>
<context>
    <name>Printout</name>
    <message>
        <source>%1: %2 %3</source>
        <translation>%1: %2 %3</translation>
    </message>
    <message>
        <source>Qty Item Amount</source>
        <translation>כמות פריט סכום</translation>
    </message>
    <message>
        <source>Sub-Total: %1</source>
        <translation>סכום ביניים: %1</translation>
    </message>
    <message>
        <source>Tax: %1</source>
        <translation>מס: %1</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>סה״כ: %1</translation>
    </message>
    <message>
        <source>Receipt %1</source>
        <translation>קבלה %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>העתק</translation>
    </message>
    <message>
        <source>Tax %1%: %2 %3</source>
        <translation>מס %1%: %2 %3</translation>
    </message>
    <message>
        <source>X report</source>
        <translation>דוח X</translation>
    </message>
    <message>
        <source>Z report %1</source>
        <translation>דוח Z %1</translation>
    </message>
    <message>
        <source>Z report %1 Copy</source>
        <translation>דוח Z %1 העתק</translation>
    </message>
    <message>
        <source>Till: %1</source>
        <translation>קופה: %1</translation>
    </message>
    <message>
        <source>Closed: %1</source>
        <translation>נסגרה: %1</translation>
    </message>
    <message>
        <source>User: %1</source>
        <translation>משתמש: %1</translation>
    </message>
    <message>
        <source>No payments</source>
        <translation>אין תשלומים</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>מתאריך: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>עד: %1</translation>
    </message>
    <message>
        <source>Bills: %1</source>
        <translation>חשבונות: %1</translation>
    </message>
    <message>
        <source>1 payment could not be read</source>
        <translation>תשלום אחד לא נקרא</translation>
    </message>
    <message>
        <source>%1 payments could not be read</source>
        <translation>%1 תשלומים לא נקראו</translation>
    </message>
    <message>
        <source>No Sale: %1</source>
        <translation>ללא מכירה: %1</translation>
    </message>
    <message>
        <source>Opening Float: %1</source>
        <translation>יתרת פתיחה: %1</translation>
    </message>
    <message>
        <source>Expected Cash: %1</source>
        <translation>מזומן צפוי: %1</translation>
    </message>
    <message>
        <source>Counted Cash: %1</source>
        <translation>מזומן שנספר: %1</translation>
    </message>
    <message>
        <source>Difference: %1</source>
        <translation>הפרש: %1</translation>
    </message>
    <message>
        <source>Journal: %1 to %2</source>
        <translation>יומן: %1 עד %2</translation>
    </message>
    <message>
        <source>Grand Total Sales: %1</source>
        <translation>סך כל המכירות: %1</translation>
    </message>
    <message>
        <source>Grand Total Refunds: %1</source>
        <translation>סך כל ההחזרים: %1</translation>
    </message>
    <message>
        <source>Test receipt for %1</source>
        <translation>קבלת ניסיון עבור %1</translation>
    </message>
    <message>
        <source>Paper %1 mm, PDF page</source>
        <translation>נייר %1 מ״מ, עמוד PDF</translation>
    </message>
    <message>
        <source>Paper %1 mm, %2 dots a line</source>
        <translation>נייר %1 מ״מ, %2 נקודות בשורה</translation>
    </message>
    <message>
        <source>Refund of Receipt %1</source>
        <translation>החזר לקבלה %1</translation>
    </message>
    <message>
        <source>Refund Method: %1</source>
        <translation>אמצעי החזר: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>סיבה: %1</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>Returned</source>
        <translation>הוחזר</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>פגום</translation>
    </message>
    <message>
        <source>Wrong item</source>
        <translation>פריט שגוי</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>אחר</translation>
    </message>
</context>
<context>
    <name>RecordForm</name>
    <message>
        <source>Success</source>
        <translation>הצלחה</translation>
    </message>
    <message>
        <source>Do you really want to delete?</source>
        <translation>האם באמת למחוק?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>מחיקה</translation>
    </message>
    <message>
        <source>Select Search by option</source>
        <translation>יש לבחור אפשרות חיפוש</translation>
    </message>
    <message>
        <source>Search input should be required</source>
        <translation>יש להזין טקסט לחיפוש</translation>
    </message>
    <message>
        <source>No record found</source>
        <translation>לא נמצאה רשומה</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמירה</translation>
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
        <source>Select</source>
        <translation>בחירה</translation>
    </message>
    <message>
        <source>Search by</source>
        <translation>חיפוש לפי</translation>
    </message>
    <message>
        <source>Search text</source>
        <translation>טקסט לחיפוש</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>חיפוש</translation>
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
    <message>
        <source>bill_date</source>
        <translation>תאריך</translation>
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
    <name>cashupClass</name>
    <message>
        <source>1 payment could not be read</source>
        <translation>לא ניתן היה לקרוא תשלום אחד</translation>
    </message>
    <message>
        <source>%1 payments could not be read</source>
        <translation>לא ניתן היה לקרוא %1 תשלומים</translation>
    </message>
    <message>
        <source>Kestrova Cash Up</source>
        <translation>Kestrova סגירת קופה</translation>
    </message>
    <message>
        <source>This database keeps no payments yet: run pos_setup --upgrade</source>
        <translation>מסד הנתונים הזה עדיין אינו שומר תשלומים: הריצו pos_setup --upgrade</translation>
    </message>
    <message>
        <source>Cash Up</source>
        <translation>סגירת קופה</translation>
    </message>
    <message>
        <source>Till</source>
        <translation>קופה</translation>
    </message>
    <message>
        <source>Since the last close</source>
        <translation>מאז הסגירה האחרונה</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>כמות</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>סה&quot;כ</translation>
    </message>
    <message>
        <source>Opening Float</source>
        <translation>עודף פתיחה</translation>
    </message>
    <message>
        <source>Counted Cash</source>
        <translation>מזומן שנספר</translation>
    </message>
    <message>
        <source>Expected Cash</source>
        <translation>מזומן צפוי</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>הפרש</translation>
    </message>
    <message>
        <source>Print X Report</source>
        <translation>הדפסת דוח X</translation>
    </message>
    <message>
        <source>Close Till</source>
        <translation>סגירת קופה</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>מס&apos;</translation>
    </message>
    <message>
        <source>Closed At</source>
        <translation>נסגרה ב־</translation>
    </message>
    <message>
        <source>User</source>
        <translation>משתמש</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>צפוי</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>נספר</translation>
    </message>
    <message>
        <source>No Sale</source>
        <translation>ללא מכירה</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>חשבונות</translation>
    </message>
    <message>
        <source>No payments since the last close</source>
        <translation>אין תשלומים מאז הסגירה האחרונה</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>מ־%1 עד %2</translation>
    </message>
    <message>
        <source>Please enter an amount</source>
        <translation>נא להזין סכום</translation>
    </message>
    <message>
        <source>Close the till and print the Z report?</source>
        <translation>לסגור את הקופה ולהדפיס את דוח Z?</translation>
    </message>
    <message>
        <source>This till was closed in another window since its figures were shown. The new period is shown now: count it and press Close Till again.</source>
        <translation>הקופה הזו נסגרה בחלון אחר מאז שהוצגו נתוניה. כעת מוצגת התקופה החדשה: ספרו אותה ולחצו שוב על &quot;סגירת קופה&quot;.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>הצלחה</translation>
    </message>
    <message>
        <source>Till closed</source>
        <translation>הקופה נסגרה</translation>
    </message>
    <message>
        <source>%1 refunds</source>
        <translation>החזרים %1</translation>
    </message>
    <message>
        <source>%1 net</source>
        <translation>נטו %1</translation>
    </message>
    <message>
        <source>Refunds</source>
        <translation>החזרים</translation>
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
    <name>posClass</name>
    <message>
        <source>Please add some items to print</source>
        <translation>יש להוסיף פריטים לפני ההדפסה</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation>אין מה לשמור</translation>
    </message>
    <message>
        <source>Please print the bill first before you save this bill?</source>
        <translation>יש להדפיס את החשבון לפני השמירה. לשמור את החשבון?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>הצלחה</translation>
    </message>
    <message>
        <source>Bill saved Successfully</source>
        <translation>החשבון נשמר בהצלחה</translation>
    </message>
    <message>
        <source>No cash drawer is set</source>
        <translation>לא הוגדרה מגירת מזומנים</translation>
    </message>
    <message>
        <source>Are you sure you want to clear without saving the bill?</source>
        <translation>לנקות בלי לשמור את החשבון?</translation>
    </message>
    <message>
        <source>No product with code %1</source>
        <translation>אין מוצר עם הקוד %1</translation>
    </message>
    <message>
        <source>Loose Item Price must be required</source>
        <translation>יש להזין מחיר לפריט החופשי</translation>
    </message>
    <message>
        <source>Price must be a number</source>
        <translation>המחיר חייב להיות מספר</translation>
    </message>
    <message>
        <source>Tax must be a number</source>
        <translation>המס חייב להיות מספר</translation>
    </message>
    <message>
        <source>Nothing to delete</source>
        <translation>אין מה למחוק</translation>
    </message>
    <message>
        <source>Please select an item to delete</source>
        <translation>יש לבחור פריט למחיקה</translation>
    </message>
    <message>
        <source>Kestrova Point of Sale System</source>
        <translation>מערכת הקופה Kestrova</translation>
    </message>
    <message>
        <source>Welcome to Kestrova Point of Sale System		 Date: %1		 Time: %2</source>
        <translation>ברוכים הבאים למערכת הקופה Kestrova		 תאריך: %1		 שעה: %2</translation>
    </message>
    <message>
        <source>Loose Item</source>
        <translation>פריט חופשי</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>הוספה</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>מחיר</translation>
    </message>
    <message>
        <source>Tax%</source>
        <translation>מע&quot;מ%</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>פריט</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>כמות</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>סכום</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>מע&quot;מ %</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>מע&quot;מ</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>קבלה</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>סכום ביניים</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>סה&quot;כ</translation>
    </message>
    <message>
        <source>Method of Payment</source>
        <translation>אמצעי תשלום</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>התקבל</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>עודף</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>תשלום</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>ניקוי</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>הסרת פריט</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>הדפסה</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>שמירה</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>החזר</translation>
    </message>
    <message>
        <source>%1 | Kestrova Point of Sale System
For any Technical Issue contact: %2</source>
        <translation>%1 | מערכת הקופה Kestrova
לכל תקלה טכנית יש לפנות אל: %2</translation>
    </message>
    <message>
        <source>Are you sure you want to logout without saving the bill?</source>
        <translation>להתנתק בלי לשמור את החשבון?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit without saving the bill?</source>
        <translation>לצאת בלי לשמור את החשבון?</translation>
    </message>
    <message>
        <source>Please add some items to pay</source>
        <translation>יש להוסיף פריטים לפני התשלום</translation>
    </message>
</context>
<context>
    <name>pos_print</name>
    <message>
        <source>POS_PRINTER names no drawer (drawer=2 or drawer=5)</source>
        <translation>POS_PRINTER אינו מציין מגירת כסף (drawer=2 או drawer=5)</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>לא ניתן לקרוא את %1: %2</translation>
    </message>
</context>
<context>
    <name>pos_setup</name>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 אינו קובץ.</translation>
    </message>
    <message>
        <source>%1: the table %2 is not as the program keeps it: %3.</source>
        <translation>%1: הטבלה %2 אינה כפי שהתוכנה שומרת אותה: %3.</translation>
    </message>
    <message>
        <source>%1 is left as it is.</source>
        <translation>%1 נשאר כפי שהוא.</translation>
    </message>
    <message>
        <source>Added to %1 the index %2.</source>
        <translation>נוסף ל־%1 האינדקס %2.</translation>
    </message>
    <message>
        <source>Added to %1 the table %2 and the index %3.</source>
        <translation>נוספו ל־%1 הטבלה %2 והאינדקס %3.</translation>
    </message>
    <message>
        <source>Added to %1 the table %2.</source>
        <translation>נוספה ל־%1 הטבלה %2.</translation>
    </message>
    <message>
        <source>Added to %1 the tables %2 and the index %3.</source>
        <translation>נוספו ל־%1 הטבלאות %2 והאינדקס %3.</translation>
    </message>
    <message>
        <source>Added to %1 the tables %2.</source>
        <translation>נוספו ל־%1 הטבלאות %2.</translation>
    </message>
    <message>
        <source>the database already has the table %1; it is left as it is.</source>
        <translation>במסד הנתונים כבר יש את הטבלה %1; הוא נשאר כפי שהוא.</translation>
    </message>
    <message>
        <source>the database already has the tables %1; it is left as it is.</source>
        <translation>במסד הנתונים כבר יש את הטבלאות %1; הוא נשאר כפי שהוא.</translation>
    </message>
    <message>
        <source>--import copies into a server database: give --db a connection string or postgresql:// URI.</source>
        <translation>--import מעתיק למסד נתונים בשרת: תנו ל־--db מחרוזת חיבור או URI מסוג postgresql://.</translation>
    </message>
    <message>
        <source>Copied %1 to the server, rows per table: %2.</source>
        <translation>%1 הועתק לשרת, שורות לכל טבלה: %2.</translation>
    </message>
    <message>
        <source>the server database</source>
        <translation>מסד הנתונים בשרת</translation>
    </message>
    <message>
        <source>%1 lacks tables of the program; make a new database with pos_setup instead.</source>
        <translation>%1: חסרות טבלאות של התוכנה; צרו במקום זאת מסד נתונים חדש בעזרת pos_setup.</translation>
    </message>
    <message>
        <source>%1 already has the tables bill_payment and cash_count; nothing added.</source>
        <translation>ב־%1 כבר יש את הטבלאות bill_payment ו־cash_count; לא נוסף דבר.</translation>
    </message>
    <message>
        <source>The server database</source>
        <translation>מסד הנתונים בשרת</translation>
    </message>
    <message>
        <source>--backup and --restore work on a pos.db file; back a server database up with its own tools (pg_dump).</source>
        <translation>--backup ו־--restore פועלים על קובץ pos.db; גבו מסד נתונים בשרת בכלים שלו (pg_dump).</translation>
    </message>
    <message>
        <source>Backed up %1 to %2; the copy passed the integrity check.</source>
        <translation>%1 גובה אל %2; העותק עבר את בדיקת התקינות.</translation>
    </message>
    <message>
        <source>Restored %1 from %2; it passed the integrity check.</source>
        <translation>%1 שוחזר מ־%2; הוא עבר את בדיקת התקינות.</translation>
    </message>
    <message>
        <source>no administrator password given (set POS_ADMIN_PASSWORD or run it on a terminal).</source>
        <translation>לא ניתנה סיסמת מנהל (הגדירו את POS_ADMIN_PASSWORD או הריצו אותו במסוף).</translation>
    </message>
    <message>
        <source>Password for the first administrator: </source>
        <translation>סיסמה למנהל הראשון: </translation>
    </message>
    <message>
        <source>The password must not be empty.</source>
        <translation>הסיסמה אינה יכולה להיות ריקה.</translation>
    </message>
    <message>
        <source>The same password again: </source>
        <translation>אותה סיסמה שוב: </translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>שתי הסיסמאות שונות.</translation>
    </message>
    <message>
        <source>Created the tables on the server with the administrator &apos;%1&apos; and a demo catalogue.</source>
        <translation>הטבלאות נוצרו בשרת עם המנהל &apos;%1&apos; וקטלוג הדגמה.</translation>
    </message>
    <message>
        <source>Created the tables on the server with the administrator &apos;%1&apos;.</source>
        <translation>הטבלאות נוצרו בשרת עם המנהל &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1 already exists; it is left as it is.</source>
        <translation>%1 כבר קיים; הוא נשאר כפי שהוא.</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>לא ניתן ליצור את %1: %2</translation>
    </message>
    <message>
        <source>Created %1 with the administrator &apos;%2&apos; and a demo catalogue.</source>
        <translation>%1 נוצר עם המנהל &apos;%2&apos; וקטלוג הדגמה.</translation>
    </message>
    <message>
        <source>Created %1 with the administrator &apos;%2&apos;.</source>
        <translation>%1 נוצר עם המנהל &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>%1 is not a database of the program: %2</source>
        <translation>%1 אינו מסד נתונים של התוכנה: %2</translation>
    </message>
    <message>
        <source>%1 has no journal; pos_setup --upgrade adds it.</source>
        <translation>ל־%1 אין יומן; pos_setup --upgrade מוסיף אותו.</translation>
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
    <name>refundClass</name>
    <message>
        <source>No such receipt</source>
        <translation>אין קבלה כזו</translation>
    </message>
    <message>
        <source>Nothing left to refund</source>
        <translation>לא נותר מה להחזיר</translation>
    </message>
    <message>
        <source>Please select an item to refund</source>
        <translation>נא לבחור פריט להחזר</translation>
    </message>
    <message>
        <source>A refund cannot be refunded</source>
        <translation>לא ניתן להחזיר החזר</translation>
    </message>
    <message>
        <source>This bill was saved before payments were kept</source>
        <translation>חשבון זה נשמר לפני שנשמרו תשלומים</translation>
    </message>
    <message>
        <source>This item was already refunded</source>
        <translation>פריט זה כבר הוחזר</translation>
    </message>
    <message>
        <source>This database keeps no refunds yet: run pos_setup --upgrade</source>
        <translation>מסד נתונים זה עדיין אינו שומר החזרים: הריצו pos_setup --upgrade</translation>
    </message>
    <message>
        <source>Kestrova Refund</source>
        <translation>Kestrova החזר</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>החזר</translation>
    </message>
    <message>
        <source>Receipt No.</source>
        <translation>מס&apos; קבלה</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>חיפוש</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>פריט</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>כמות</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>סכום</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>מע&quot;מ %</translation>
    </message>
    <message>
        <source>Refunded</source>
        <translation>הוחזר</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>סיבה</translation>
    </message>
    <message>
        <source>Refund Method</source>
        <translation>אמצעי החזר</translation>
    </message>
    <message>
        <source>Sold %1 at %2, %3</source>
        <translation>נמכר ב-%1 ב%2, %3</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>כן</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>הצלחה</translation>
    </message>
    <message>
        <source>Refund saved</source>
        <translation>ההחזר נשמר</translation>
    </message>
</context>
<context>
    <name>salesClass</name>
    <message>
        <source>Total Qty</source>
        <translation>סה&quot;כ כמות</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>סה&quot;כ סכום</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>מזהה</translation>
    </message>
    <message>
        <source>bill_no</source>
        <translation>מס&apos; חשבון</translation>
    </message>
    <message>
        <source>bill_date</source>
        <translation>תאריך</translation>
    </message>
    <message>
        <source>item_name</source>
        <translation>פריט</translation>
    </message>
    <message>
        <source>bill_qty</source>
        <translation>כמות</translation>
    </message>
    <message>
        <source>bill_amount</source>
        <translation>סכום</translation>
    </message>
    <message>
        <source>bill_tax %</source>
        <translation>מע&quot;מ %</translation>
    </message>
    <message>
        <source>Kestrova Pont of Sale System</source>
        <translation>מערכת הקופה Kestrova</translation>
    </message>
    <message>
        <source>Search Sales</source>
        <translation>חיפוש מכירות</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>שם הפריט</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>חיפוש</translation>
    </message>
    <message>
        <source>Save to Excel</source>
        <translation>שמירה ל־Excel</translation>
    </message>
    <message>
        <source>Sales Details</source>
        <translation>פרטי מכירות</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>ביטול</translation>
    </message>
    <message>
        <source>Select Search by option</source>
        <translation>בחרו לפי מה לחפש</translation>
    </message>
    <message>
        <source>No record found</source>
        <translation>לא נמצאה רשומה</translation>
    </message>
    <message>
        <source>Searching ... %1 lines found</source>
        <translation>מחפש … נמצאו %1 שורות</translation>
    </message>
    <message>
        <source>The grid holds %1 lines, but a worksheet takes at most %2 below its header row. Narrow the search and save again.</source>
        <translation>בטבלה %1 שורות, אך גיליון עבודה מכיל לכל היותר %2 שורות מתחת לשורת הכותרת. צמצמו את החיפוש ושמרו שוב.</translation>
    </message>
    <message>
        <source>Save Treeview Data</source>
        <translation>שמירת נתוני הטבלה</translation>
    </message>
    <message>
        <source>Excel (*.xlsx)</source>
        <translation>Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Please choose a location to save the file.</source>
        <translation>נא לבחור היכן לשמור את הקובץ.</translation>
    </message>
    <message>
        <source>Saving to Excel ...</source>
        <translation>שומר ל־Excel …</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>לא ניתן היה לשמור את &quot;%1&quot;: %2</translation>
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
