<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>Login_System</name>
    <message>
        <source>Kestrova Point of Sale System
Ask your administrator for a user ID
and keep your password to yourself.</source>
        <translation>Kestrova Kassensystem
Ihre Benutzer-ID erhalten Sie
vom Administrator. Ihr Passwort
behalten Sie für sich.</translation>
    </message>
    <message>
        <source>Login System</source>
        <translation>Anmeldung</translation>
    </message>
    <message>
        <source>Employee ID</source>
        <translation>Mitarbeiter-ID</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Log In as Employee</source>
        <translation>Als Mitarbeiter anmelden</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>ODER</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrator</translation>
    </message>
    <message>
        <source>All fields are required</source>
        <translation>Bitte alle Felder ausfüllen</translation>
    </message>
    <message>
        <source>Invalid USERNAME / PASSWORD</source>
        <translation>BENUTZERNAME / PASSWORT ungültig</translation>
    </message>
</context>
</TS>
