<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Login_System</name>
    <message>
        <source>Kestrova Point of Sale System
Ask your administrator for a user ID
and keep your password to yourself.</source>
        <translation>Sistema de punto de venta Kestrova
Pida su ID de usuario
a su administrador y no
comparta su contraseña.</translation>
    </message>
    <message>
        <source>Login System</source>
        <translation>Acceso al sistema</translation>
    </message>
    <message>
        <source>Employee ID</source>
        <translation>ID de empleado</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Log In as Employee</source>
        <translation>Entrar como empleado</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrador</translation>
    </message>
    <message>
        <source>All fields are required</source>
        <translation>Todos los campos son obligatorios</translation>
    </message>
    <message>
        <source>Invalid USERNAME / PASSWORD</source>
        <translation>USUARIO / CONTRASEÑA incorrectos</translation>
    </message>
</context>
</TS>
