<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Dialogs</name>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;نعم</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;لا</translation>
    </message>
    <message>
        <source>Approval</source>
        <translation>موافقة</translation>
    </message>
    <message>
        <source>Employee ID</source>
        <translation>رقم الموظف</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>Error due to : </source>
        <translation>خطأ بسبب: </translation>
    </message>
</context>
<context>
    <name>Kestrova</name>
    <message>
        <source>Kestrova Point of Sale System</source>
        <translation>نظام Kestrova لنقاط البيع</translation>
    </message>
    <message>
        <source>Welcome to Kestrova Point of Sale System		Version 10		 Date: %1		 Time: %2</source>
        <translation>مرحبًا بكم في نظام Kestrova لنقاط البيع		الإصدار 10		 التاريخ: %1		 الوقت: %2</translation>
    </message>
    <message>
        <source>Welcome to Kestrova Point of Sale System		 Date: %1		 Time: %2</source>
        <translation>مرحبًا بكم في نظام Kestrova لنقاط البيع		 التاريخ: %1		 الوقت: %2</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>القائمة</translation>
    </message>
    <message>
        <source>Store Info</source>
        <translation>بيانات المتجر</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>الفئة</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>المنتجات</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>المبيعات</translation>
    </message>
    <message>
        <source>User</source>
        <translation>المستخدم</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>خروج</translation>
    </message>
    <message>
        <source>Cash Up</source>
        <translation>جرد الصندوق</translation>
    </message>
</context>
<context>
    <name>Login_System</name>
    <message>
        <source>Kestrova Point of Sale System
Ask your administrator for a user ID
and keep your password to yourself.</source>
        <translation>نظام نقاط البيع كيستروفا
اطلب رقم المستخدم من المسؤول
ولا تُطلع أحدًا على كلمة المرور.</translation>
    </message>
    <message>
        <source>Login System</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>Employee ID</source>
        <translation>رقم الموظف</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>Log In as Employee</source>
        <translation>الدخول كموظف</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>أو</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>المسؤول</translation>
    </message>
    <message>
        <source>All fields are required</source>
        <translation>جميع الحقول مطلوبة</translation>
    </message>
    <message>
        <source>Invalid USERNAME / PASSWORD</source>
        <translation>اسم المستخدم / كلمة المرور غير صحيحة</translation>
    </message>
</context>
<context>
    <name>Look</name>
    <message>
        <source>Logout</source>
        <translation>تسجيل الخروج</translation>
    </message>
</context>
<context>
    <name>Payment</name>
    <message>
        <source>Cash</source>
        <translation>نقدًا</translation>
    </message>
    <message>
        <source>Visa Card</source>
        <translation>بطاقة فيزا</translation>
    </message>
    <message>
        <source>Master Card</source>
        <translation>ماستركارد</translation>
    </message>
</context>
<context>
    <name>Printing</name>
    <message>
        <source>Receipt not printed: </source>
        <translation>لم يُطبع الإيصال: </translation>
    </message>
    <message>
        <source>Cash drawer not opened: </source>
        <translation>لم يُفتح درج النقود: </translation>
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
        <translation>الكمية الصنف المبلغ</translation>
    </message>
    <message>
        <source>Sub-Total: %1</source>
        <translation>المجموع الفرعي: %1</translation>
    </message>
    <message>
        <source>Tax: %1</source>
        <translation>الضريبة: %1</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>الإجمالي: %1</translation>
    </message>
    <message>
        <source>Receipt %1</source>
        <translation>إيصال %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>نسخة</translation>
    </message>
    <message>
        <source>Tax %1%: %2 %3</source>
        <translation>الضريبة %1%: %2 %3</translation>
    </message>
    <message>
        <source>X report</source>
        <translation>تقرير X</translation>
    </message>
    <message>
        <source>Z report %1</source>
        <translation>تقرير Z %1</translation>
    </message>
    <message>
        <source>Z report %1 Copy</source>
        <translation>تقرير Z %1 نسخة</translation>
    </message>
    <message>
        <source>Till: %1</source>
        <translation>الصندوق: %1</translation>
    </message>
    <message>
        <source>Closed: %1</source>
        <translation>الإغلاق: %1</translation>
    </message>
    <message>
        <source>User: %1</source>
        <translation>المستخدم: %1</translation>
    </message>
    <message>
        <source>No payments</source>
        <translation>لا توجد مدفوعات</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>من: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>إلى: %1</translation>
    </message>
    <message>
        <source>Bills: %1</source>
        <translation>الفواتير: %1</translation>
    </message>
    <message>
        <source>1 payment could not be read</source>
        <translation>تعذّرت قراءة دفعة واحدة</translation>
    </message>
    <message>
        <source>%1 payments could not be read</source>
        <translation>تعذّرت قراءة %1 من المدفوعات</translation>
    </message>
    <message>
        <source>No Sale: %1</source>
        <translation>بدون بيع: %1</translation>
    </message>
    <message>
        <source>Opening Float: %1</source>
        <translation>الرصيد الافتتاحي: %1</translation>
    </message>
    <message>
        <source>Expected Cash: %1</source>
        <translation>النقد المتوقع: %1</translation>
    </message>
    <message>
        <source>Counted Cash: %1</source>
        <translation>النقد المعدود: %1</translation>
    </message>
    <message>
        <source>Difference: %1</source>
        <translation>الفرق: %1</translation>
    </message>
    <message>
        <source>Journal: %1 to %2</source>
        <translation>السجل: %1 إلى %2</translation>
    </message>
    <message>
        <source>Grand Total Sales: %1</source>
        <translation>إجمالي المبيعات الكلي: %1</translation>
    </message>
    <message>
        <source>Grand Total Refunds: %1</source>
        <translation>إجمالي المرتجعات الكلي: %1</translation>
    </message>
    <message>
        <source>Test receipt for %1</source>
        <translation>إيصال اختبار لـ %1</translation>
    </message>
    <message>
        <source>Paper %1 mm, PDF page</source>
        <translation>ورق %1 مم، صفحة PDF</translation>
    </message>
    <message>
        <source>Paper %1 mm, %2 dots a line</source>
        <translation>ورق %1 مم، %2 نقطة في السطر</translation>
    </message>
    <message>
        <source>Refund of Receipt %1</source>
        <translation>استرداد الإيصال %1</translation>
    </message>
    <message>
        <source>Refund Method: %1</source>
        <translation>طريقة الاسترداد: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>السبب: %1</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>Returned</source>
        <translation>مُرتجَع</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>تالف</translation>
    </message>
    <message>
        <source>Wrong item</source>
        <translation>صنف خاطئ</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>أخرى</translation>
    </message>
</context>
<context>
    <name>RecordForm</name>
    <message>
        <source>Success</source>
        <translation>تم بنجاح</translation>
    </message>
    <message>
        <source>Do you really want to delete?</source>
        <translation>هل تريد الحذف فعلًا؟</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>Select Search by option</source>
        <translation>اختر خيار البحث</translation>
    </message>
    <message>
        <source>Search input should be required</source>
        <translation>أدخل نص البحث</translation>
    </message>
    <message>
        <source>No record found</source>
        <translation>لم يتم العثور على أي سجل</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>اختر</translation>
    </message>
    <message>
        <source>Search by</source>
        <translation>البحث حسب</translation>
    </message>
    <message>
        <source>Search text</source>
        <translation>نص البحث</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
</context>
<context>
    <name>SearchColumn</name>
    <message>
        <source>pd_category</source>
        <translation>الفئة</translation>
    </message>
    <message>
        <source>pd_name</source>
        <translation>اسم المنتج</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>الاتصال</translation>
    </message>
    <message>
        <source>bill_date</source>
        <translation>التاريخ</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Active</source>
        <translation>نشط</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>غير نشط</translation>
    </message>
</context>
<context>
    <name>UserType</name>
    <message>
        <source>Employee</source>
        <translation>موظف</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>المسؤول</translation>
    </message>
</context>
<context>
    <name>cashupClass</name>
    <message>
        <source>1 payment could not be read</source>
        <translation>تعذّرت قراءة دفعة واحدة</translation>
    </message>
    <message>
        <source>%1 payments could not be read</source>
        <translation>تعذّرت قراءة %1 من الدفعات</translation>
    </message>
    <message>
        <source>Kestrova Cash Up</source>
        <translation>Kestrova إقفال الصندوق</translation>
    </message>
    <message>
        <source>This database keeps no payments yet: run pos_setup --upgrade</source>
        <translation>قاعدة البيانات هذه لا تحفظ المدفوعات بعد: شغّل pos_setup --upgrade</translation>
    </message>
    <message>
        <source>Cash Up</source>
        <translation>إقفال الصندوق</translation>
    </message>
    <message>
        <source>Till</source>
        <translation>الصندوق</translation>
    </message>
    <message>
        <source>Since the last close</source>
        <translation>منذ آخر إقفال</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>العدد</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>الإجمالي</translation>
    </message>
    <message>
        <source>Opening Float</source>
        <translation>رصيد الافتتاح</translation>
    </message>
    <message>
        <source>Counted Cash</source>
        <translation>النقد المعدود</translation>
    </message>
    <message>
        <source>Expected Cash</source>
        <translation>النقد المتوقع</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>الفرق</translation>
    </message>
    <message>
        <source>Print X Report</source>
        <translation>طباعة تقرير X</translation>
    </message>
    <message>
        <source>Close Till</source>
        <translation>إقفال الصندوق</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>الرقم</translation>
    </message>
    <message>
        <source>Closed At</source>
        <translation>وقت الإقفال</translation>
    </message>
    <message>
        <source>User</source>
        <translation>المستخدم</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>المتوقع</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>المعدود</translation>
    </message>
    <message>
        <source>No Sale</source>
        <translation>بدون بيع</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>الفواتير</translation>
    </message>
    <message>
        <source>No payments since the last close</source>
        <translation>لا مدفوعات منذ آخر إقفال</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>من %1 إلى %2</translation>
    </message>
    <message>
        <source>Please enter an amount</source>
        <translation>يُرجى إدخال مبلغ</translation>
    </message>
    <message>
        <source>Close the till and print the Z report?</source>
        <translation>إقفال الصندوق وطباعة تقرير Z؟</translation>
    </message>
    <message>
        <source>This till was closed in another window since its figures were shown. The new period is shown now: count it and press Close Till again.</source>
        <translation>أُقفل هذا الصندوق في نافذة أخرى بعد عرض أرقامه. تُعرض الآن الفترة الجديدة: عُدّها ثم اضغط «إقفال الصندوق» مرة أخرى.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>تم بنجاح</translation>
    </message>
    <message>
        <source>Till closed</source>
        <translation>تم إقفال الصندوق</translation>
    </message>
    <message>
        <source>%1 refunds</source>
        <translation>مرتجعات %1</translation>
    </message>
    <message>
        <source>%1 net</source>
        <translation>صافي %1</translation>
    </message>
    <message>
        <source>Refunds</source>
        <translation>المرتجعات</translation>
    </message>
</context>
<context>
    <name>categoryClass</name>
    <message>
        <source>Kestrova Point of Sales Systen</source>
        <translation>نظام نقاط البيع كيستروفا</translation>
    </message>
    <message>
        <source>Manage Product Category</source>
        <translation>إدارة فئات المنتجات</translation>
    </message>
    <message>
        <source>Category Code</source>
        <translation>رمز الفئة</translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation>اسم الفئة</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Cat Code</source>
        <translation>الرمز</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Please select category from the list</source>
        <translation>يرجى اختيار فئة من القائمة</translation>
    </message>
    <message>
        <source>Error, please try again</source>
        <translation>حدث خطأ، يرجى المحاولة مرة أخرى</translation>
    </message>
    <message>
        <source>Category Deleted Successfully</source>
        <translation>تم حذف الفئة بنجاح</translation>
    </message>
    <message>
        <source>Category Added Successfully</source>
        <translation>تمت إضافة الفئة بنجاح</translation>
    </message>
    <message>
        <source>Category already present, try different</source>
        <translation>الفئة موجودة مسبقًا، جرّب رمزًا آخر</translation>
    </message>
    <message>
        <source>All fields should be required</source>
        <translation>جميع الحقول مطلوبة</translation>
    </message>
    <message>
        <source>Category Updated Successfully</source>
        <translation>تم تحديث الفئة بنجاح</translation>
    </message>
    <message>
        <source>All fields must be required</source>
        <translation>جميع الحقول مطلوبة</translation>
    </message>
</context>
<context>
    <name>posClass</name>
    <message>
        <source>Please add some items to print</source>
        <translation>يرجى إضافة أصناف قبل الطباعة</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation>لا يوجد شيء للحفظ</translation>
    </message>
    <message>
        <source>Please print the bill first before you save this bill?</source>
        <translation>يرجى طباعة الفاتورة قبل حفظها. هل تريد حفظ هذه الفاتورة؟</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>تم بنجاح</translation>
    </message>
    <message>
        <source>Bill saved Successfully</source>
        <translation>تم حفظ الفاتورة بنجاح</translation>
    </message>
    <message>
        <source>No cash drawer is set</source>
        <translation>لم يتم إعداد درج النقود</translation>
    </message>
    <message>
        <source>Are you sure you want to clear without saving the bill?</source>
        <translation>هل أنت متأكد من المسح دون حفظ الفاتورة؟</translation>
    </message>
    <message>
        <source>No product with code %1</source>
        <translation>لا يوجد منتج بالرمز %1</translation>
    </message>
    <message>
        <source>Loose Item Price must be required</source>
        <translation>سعر الصنف الحر مطلوب</translation>
    </message>
    <message>
        <source>Price must be a number</source>
        <translation>يجب أن يكون السعر رقمًا</translation>
    </message>
    <message>
        <source>Tax must be a number</source>
        <translation>يجب أن تكون الضريبة رقمًا</translation>
    </message>
    <message>
        <source>Nothing to delete</source>
        <translation>لا يوجد شيء للحذف</translation>
    </message>
    <message>
        <source>Please select an item to delete</source>
        <translation>يرجى تحديد صنف لحذفه</translation>
    </message>
    <message>
        <source>Kestrova Point of Sale System</source>
        <translation>نظام Kestrova لنقاط البيع</translation>
    </message>
    <message>
        <source>Welcome to Kestrova Point of Sale System		 Date: %1		 Time: %2</source>
        <translation>مرحبًا بكم في نظام Kestrova لنقاط البيع		 التاريخ: %1		 الوقت: %2</translation>
    </message>
    <message>
        <source>Loose Item</source>
        <translation>صنف حر</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>إدراج</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>السعر</translation>
    </message>
    <message>
        <source>Tax%</source>
        <translation>ضريبة%</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>الصنف</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>الضريبة %</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>الضريبة</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>الإيصال</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>الصافي</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>الإجمالي</translation>
    </message>
    <message>
        <source>Method of Payment</source>
        <translation>طريقة الدفع</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>المدفوع</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>الباقي</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>دفع</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>حذف صنف</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>طباعة</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>استرداد</translation>
    </message>
    <message>
        <source>%1 | Kestrova Point of Sale System
For any Technical Issue contact: %2</source>
        <translation>%1 | نظام Kestrova لنقاط البيع
لأي مشكلة تقنية تواصل مع: %2</translation>
    </message>
    <message>
        <source>Are you sure you want to logout without saving the bill?</source>
        <translation>هل أنت متأكد من تسجيل الخروج دون حفظ الفاتورة؟</translation>
    </message>
    <message>
        <source>Are you sure you want to exit without saving the bill?</source>
        <translation>هل أنت متأكد من الخروج دون حفظ الفاتورة؟</translation>
    </message>
    <message>
        <source>Please add some items to pay</source>
        <translation>يرجى إضافة أصناف قبل الدفع</translation>
    </message>
</context>
<context>
    <name>pos_print</name>
    <message>
        <source>POS_PRINTER names no drawer (drawer=2 or drawer=5)</source>
        <translation>لا يحدد POS_PRINTER أي درج نقود (drawer=2 أو drawer=5)</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>تتعذر قراءة %1: %2</translation>
    </message>
</context>
<context>
    <name>pos_setup</name>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 ليس ملفًا.</translation>
    </message>
    <message>
        <source>%1: the table %2 is not as the program keeps it: %3.</source>
        <translation>%1: الجدول %2 ليس كما يحفظه البرنامج: %3.</translation>
    </message>
    <message>
        <source>%1 is left as it is.</source>
        <translation>تُرك %1 كما هو.</translation>
    </message>
    <message>
        <source>Added to %1 the index %2.</source>
        <translation>أُضيف إلى %1 الفهرس %2.</translation>
    </message>
    <message>
        <source>Added to %1 the table %2 and the index %3.</source>
        <translation>أُضيف إلى %1 الجدول %2 والفهرس %3.</translation>
    </message>
    <message>
        <source>Added to %1 the table %2.</source>
        <translation>أُضيف إلى %1 الجدول %2.</translation>
    </message>
    <message>
        <source>Added to %1 the tables %2 and the index %3.</source>
        <translation>أُضيفت إلى %1 الجداول %2 والفهرس %3.</translation>
    </message>
    <message>
        <source>Added to %1 the tables %2.</source>
        <translation>أُضيفت إلى %1 الجداول %2.</translation>
    </message>
    <message>
        <source>the database already has the table %1; it is left as it is.</source>
        <translation>قاعدة البيانات تحتوي بالفعل على الجدول %1؛ تُركت كما هي.</translation>
    </message>
    <message>
        <source>the database already has the tables %1; it is left as it is.</source>
        <translation>قاعدة البيانات تحتوي بالفعل على الجداول %1؛ تُركت كما هي.</translation>
    </message>
    <message>
        <source>--import copies into a server database: give --db a connection string or postgresql:// URI.</source>
        <translation>--import ينسخ إلى قاعدة بيانات على خادم: أعطِ --db سلسلة اتصال أو عنوان URI بصيغة postgresql://.</translation>
    </message>
    <message>
        <source>Copied %1 to the server, rows per table: %2.</source>
        <translation>نُسخ %1 إلى الخادم، الصفوف لكل جدول: %2.</translation>
    </message>
    <message>
        <source>the server database</source>
        <translation>قاعدة بيانات الخادم</translation>
    </message>
    <message>
        <source>%1 lacks tables of the program; make a new database with pos_setup instead.</source>
        <translation>%1: تنقصه جداول البرنامج؛ أنشئ بدلًا من ذلك قاعدة بيانات جديدة باستخدام pos_setup.</translation>
    </message>
    <message>
        <source>%1 already has the tables bill_payment and cash_count; nothing added.</source>
        <translation>%1 يحتوي بالفعل على الجدولين bill_payment وcash_count؛ لم يُضف شيء.</translation>
    </message>
    <message>
        <source>The server database</source>
        <translation>قاعدة بيانات الخادم</translation>
    </message>
    <message>
        <source>--backup and --restore work on a pos.db file; back a server database up with its own tools (pg_dump).</source>
        <translation>--backup و--restore يعملان على ملف pos.db؛ انسخ قاعدة بيانات الخادم احتياطيًا بأدواتها الخاصة (pg_dump).</translation>
    </message>
    <message>
        <source>Backed up %1 to %2; the copy passed the integrity check.</source>
        <translation>نُسخ %1 احتياطيًا إلى %2؛ اجتازت النسخة فحص السلامة.</translation>
    </message>
    <message>
        <source>Restored %1 from %2; it passed the integrity check.</source>
        <translation>استُعيد %1 من %2؛ اجتاز فحص السلامة.</translation>
    </message>
    <message>
        <source>no administrator password given (set POS_ADMIN_PASSWORD or run it on a terminal).</source>
        <translation>لم تُعطَ كلمة مرور للمسؤول (عيّن POS_ADMIN_PASSWORD أو شغّله في طرفية).</translation>
    </message>
    <message>
        <source>Password for the first administrator: </source>
        <translation>كلمة مرور المسؤول الأول: </translation>
    </message>
    <message>
        <source>The password must not be empty.</source>
        <translation>يجب ألا تكون كلمة المرور فارغة.</translation>
    </message>
    <message>
        <source>The same password again: </source>
        <translation>كلمة المرور نفسها مرة أخرى: </translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>كلمتا المرور مختلفتان.</translation>
    </message>
    <message>
        <source>Created the tables on the server with the administrator &apos;%1&apos; and a demo catalogue.</source>
        <translation>أُنشئت الجداول على الخادم مع المسؤول &apos;%1&apos; وكتالوج تجريبي.</translation>
    </message>
    <message>
        <source>Created the tables on the server with the administrator &apos;%1&apos;.</source>
        <translation>أُنشئت الجداول على الخادم مع المسؤول &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1 already exists; it is left as it is.</source>
        <translation>%1 موجود بالفعل؛ تُرك كما هو.</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>يتعذر إنشاء %1: %2</translation>
    </message>
    <message>
        <source>Created %1 with the administrator &apos;%2&apos; and a demo catalogue.</source>
        <translation>أُنشئ %1 مع المسؤول &apos;%2&apos; وكتالوج تجريبي.</translation>
    </message>
    <message>
        <source>Created %1 with the administrator &apos;%2&apos;.</source>
        <translation>أُنشئ %1 مع المسؤول &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>%1 is not a database of the program: %2</source>
        <translation>%1 ليس قاعدة بيانات للبرنامج: %2</translation>
    </message>
    <message>
        <source>%1 has no journal; pos_setup --upgrade adds it.</source>
        <translation>%1 لا يحتوي على سجل؛ يضيفه pos_setup --upgrade.</translation>
    </message>
</context>
<context>
    <name>productClass</name>
    <message>
        <source>Empty</source>
        <translation>فارغ</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>اختر</translation>
    </message>
    <message>
        <source>Kestrovr Point of Sale</source>
        <translation>نقطة بيع كيستروفا</translation>
    </message>
    <message>
        <source>P ID</source>
        <translation>الرمز</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>الفئة</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>السعر</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>الضريبة</translation>
    </message>
    <message>
        <source>Select Product from the List</source>
        <translation>اختر منتجًا من القائمة</translation>
    </message>
    <message>
        <source>Invalid Product</source>
        <translation>منتج غير صالح</translation>
    </message>
    <message>
        <source>Product Deleted Successfully</source>
        <translation>تم حذف المنتج بنجاح</translation>
    </message>
    <message>
        <source>Manage Product Details</source>
        <translation>إدارة بيانات المنتجات</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>رمز المنتج</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <source>Search Product</source>
        <translation>البحث عن منتج</translation>
    </message>
    <message>
        <source>Product Added Successfully</source>
        <translation>تمت إضافة المنتج بنجاح</translation>
    </message>
    <message>
        <source>Product already present, try different</source>
        <translation>المنتج موجود مسبقًا، جرّب رمزًا آخر</translation>
    </message>
    <message>
        <source>Category, Code, Name and Price fields are required</source>
        <translation>حقول الفئة والرمز والاسم والسعر مطلوبة</translation>
    </message>
    <message>
        <source>Product Updated Successfully</source>
        <translation>تم تحديث المنتج بنجاح</translation>
    </message>
    <message>
        <source>Please select product from list</source>
        <translation>يرجى اختيار منتج من القائمة</translation>
    </message>
</context>
<context>
    <name>refundClass</name>
    <message>
        <source>No such receipt</source>
        <translation>لا يوجد إيصال بهذا الرقم</translation>
    </message>
    <message>
        <source>Nothing left to refund</source>
        <translation>لم يتبقَّ شيء للاسترداد</translation>
    </message>
    <message>
        <source>Please select an item to refund</source>
        <translation>يرجى اختيار صنف لاسترداده</translation>
    </message>
    <message>
        <source>A refund cannot be refunded</source>
        <translation>لا يمكن استرداد عملية استرداد</translation>
    </message>
    <message>
        <source>This bill was saved before payments were kept</source>
        <translation>حُفظت هذه الفاتورة قبل بدء حفظ المدفوعات</translation>
    </message>
    <message>
        <source>This item was already refunded</source>
        <translation>تم استرداد هذا الصنف من قبل</translation>
    </message>
    <message>
        <source>This database keeps no refunds yet: run pos_setup --upgrade</source>
        <translation>قاعدة البيانات هذه لا تحفظ المرتجعات بعد: شغّل pos_setup --upgrade</translation>
    </message>
    <message>
        <source>Kestrova Refund</source>
        <translation>Kestrova الاسترداد</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>استرداد</translation>
    </message>
    <message>
        <source>Receipt No.</source>
        <translation>رقم الإيصال</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>الصنف</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>الضريبة %</translation>
    </message>
    <message>
        <source>Refunded</source>
        <translation>مُسترَد</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>السبب</translation>
    </message>
    <message>
        <source>Refund Method</source>
        <translation>طريقة الاسترداد</translation>
    </message>
    <message>
        <source>Sold %1 at %2, %3</source>
        <translation>بيع في %1 على %2، %3</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>نعم</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>تم بنجاح</translation>
    </message>
    <message>
        <source>Refund saved</source>
        <translation>تم حفظ الاسترداد</translation>
    </message>
</context>
<context>
    <name>salesClass</name>
    <message>
        <source>Total Qty</source>
        <translation>إجمالي الكمية</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>إجمالي المبلغ</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>المعرّف</translation>
    </message>
    <message>
        <source>bill_no</source>
        <translation>رقم الفاتورة</translation>
    </message>
    <message>
        <source>bill_date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>item_name</source>
        <translation>الصنف</translation>
    </message>
    <message>
        <source>bill_qty</source>
        <translation>الكمية</translation>
    </message>
    <message>
        <source>bill_amount</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>bill_tax %</source>
        <translation>الضريبة %</translation>
    </message>
    <message>
        <source>Kestrova Pont of Sale System</source>
        <translation>نظام Kestrova لنقاط البيع</translation>
    </message>
    <message>
        <source>Search Sales</source>
        <translation>البحث في المبيعات</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>اسم الصنف</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Save to Excel</source>
        <translation>حفظ في Excel</translation>
    </message>
    <message>
        <source>Sales Details</source>
        <translation>تفاصيل المبيعات</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Select Search by option</source>
        <translation>اختر معيار البحث</translation>
    </message>
    <message>
        <source>No record found</source>
        <translation>لم يُعثر على أي سجل</translation>
    </message>
    <message>
        <source>Searching ... %1 lines found</source>
        <translation>جارٍ البحث … تم العثور على %1 سطر</translation>
    </message>
    <message>
        <source>The grid holds %1 lines, but a worksheet takes at most %2 below its header row. Narrow the search and save again.</source>
        <translation>يحتوي الجدول على %1 سطر، لكن ورقة العمل تتسع لـ %2 سطر على الأكثر تحت صف العناوين. ضيّق البحث واحفظ مرة أخرى.</translation>
    </message>
    <message>
        <source>Save Treeview Data</source>
        <translation>حفظ بيانات الجدول</translation>
    </message>
    <message>
        <source>Excel (*.xlsx)</source>
        <translation>Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Please choose a location to save the file.</source>
        <translation>يُرجى اختيار مكان لحفظ الملف.</translation>
    </message>
    <message>
        <source>Saving to Excel ...</source>
        <translation>جارٍ الحفظ في Excel …</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>تعذّر حفظ &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>storeClass</name>
    <message>
        <source>Kestrova Pont of Sale System</source>
        <translation>نظام نقاط البيع كيستروفا</translation>
    </message>
    <message>
        <source>Store ID</source>
        <translation>رقم المتجر</translation>
    </message>
    <message>
        <source>Store ID to search for</source>
        <translation>رقم المتجر المطلوب البحث عنه</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>Store Details</source>
        <translation>بيانات المتجر</translation>
    </message>
    <message>
        <source>Store ID of the picked row, read-only</source>
        <translation>رقم متجر الصف المختار، للقراءة فقط</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>License No</source>
        <translation>رقم الترخيص</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>العنوان</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>مسح</translation>
    </message>
    <message>
        <source>Store ID.</source>
        <translation>رقم المتجر</translation>
    </message>
    <message>
        <source>Store Name</source>
        <translation>اسم المتجر</translation>
    </message>
    <message>
        <source>Store License</source>
        <translation>الترخيص</translation>
    </message>
    <message>
        <source>Store Info Updated Successfully</source>
        <translation>تم تحديث بيانات المتجر بنجاح</translation>
    </message>
    <message>
        <source>Invalid Store ID.</source>
        <translation>رقم المتجر غير صالح</translation>
    </message>
    <message>
        <source>Store ID. must be required</source>
        <translation>رقم المتجر مطلوب</translation>
    </message>
    <message>
        <source>No record found</source>
        <translation>لم يُعثر على أي سجل</translation>
    </message>
    <message>
        <source>Store ID. should be required</source>
        <translation>رقم المتجر مطلوب</translation>
    </message>
</context>
<context>
    <name>userClass</name>
    <message>
        <source>Kestrova Payroll System</source>
        <translation>نظام شؤون الموظفين كيستروفا</translation>
    </message>
    <message>
        <source>Search User</source>
        <translation>البحث عن مستخدم</translation>
    </message>
    <message>
        <source>User Details</source>
        <translation>بيانات المستخدم</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>المعرّف</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>النوع</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>الحالة</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>البريد</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>الاتصال</translation>
    </message>
    <message>
        <source>User ID must be required</source>
        <translation>رقم المستخدم مطلوب</translation>
    </message>
    <message>
        <source>Invalid User ID</source>
        <translation>رقم المستخدم غير صالح</translation>
    </message>
    <message>
        <source>User Deleted Successfully</source>
        <translation>تم حذف المستخدم بنجاح</translation>
    </message>
    <message>
        <source>User Added Successfully</source>
        <translation>تمت إضافة المستخدم بنجاح</translation>
    </message>
    <message>
        <source>This user ID already assigned, try different ID</source>
        <translation>رقم المستخدم هذا مستخدم مسبقًا، جرّب رقمًا آخر</translation>
    </message>
    <message>
        <source>User ID, Password and Name must be required</source>
        <translation>رقم المستخدم وكلمة المرور والاسم مطلوبة</translation>
    </message>
    <message>
        <source>User Updated Successfully</source>
        <translation>تم تحديث المستخدم بنجاح</translation>
    </message>
    <message>
        <source>Invalid Employee ID</source>
        <translation>رقم الموظف غير صالح</translation>
    </message>
</context>
</TS>
