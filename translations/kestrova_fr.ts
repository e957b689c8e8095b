<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Login_System</name>
    <message>
        <source>Kestrova Point of Sale System
Ask your administrator for a user ID
and keep your password to yourself.</source>
        <translation>Système de caisse Kestrova
Demandez un identifiant
à votre administrateur et gardez
votre mot de passe pour vous.</translation>
    </message>
    <message>
        <source>Login System</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>Employee ID</source>
        <translation>Identifiant employé</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Log In as Employee</source>
        <translation>Connexion employé</translation>
    </message>
    <message>
        <source>OR</source>
        <translation>OU</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrateur</translation>
    </message>
    <message>
        <source>All fields are required</source>
        <translation>Tous les champs sont obligatoires</translation>
    </message>
    <message>
        <source>Invalid USERNAME / PASSWORD</source>
        <translation>NOM D&apos;UTILISATEUR / MOT DE PASSE incorrect</translation>
    </message>
</context>
</TS>
