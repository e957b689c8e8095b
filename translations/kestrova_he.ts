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
</TS>
