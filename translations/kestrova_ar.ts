<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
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
</TS>
