<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Dialogs</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Non</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>Error due to : </source>
        <translation>Erreur due à : </translation>
    </message>
</context>
<context>
    <name>Kestrova</name>
    <message>
        <source>Kestrova Point of Sale System</source>
        <translation>Système de caisse Kestrova</translation>
    </message>
    <message>
        <source>Welcome to Kestrova Point of Sale System		Version 10		 Date: %1		 Time: %2</source>
        <translation>Bienvenue dans le système de caisse Kestrova		Version 10		 Date : %1		 Heure : %2</translation>
    </message>
    <message>
        <source>Welcome to Kestrova Point of Sale System		 Date: %1		 Time: %2</source>
        <translation>Bienvenue dans le système de caisse Kestrova		 Date : %1		 Heure : %2</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Store Info</source>
        <translation>Infos boutique</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Produits</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Ventes</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Cash Up</source>
        <translation>Clôture caisse</translation>
    </message>
</context>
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
<context>
    <name>Look</name>
    <message>
        <source>Logout</source>
        <translation>Déconnexion</translation>
    </message>
</context>
<context>
    <name>Payment</name>
    <message>
        <source>Cash</source>
        <translation>Espèces</translation>
    </message>
    <message>
        <source>Visa Card</source>
        <translation>Carte Visa</translation>
    </message>
    <message>
        <source>Master Card</source>
        <translation>Mastercard</translation>
    </message>
</context>
<context>
    <name>RecordForm</name>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>Do you really want to delete?</source>
        <translation>Voulez-vous vraiment supprimer ?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Select Search by option</source>
        <translation>Choisissez un critère de recherche</translation>
    </message>
    <message>
        <source>Search input should be required</source>
        <translation>Saisissez un texte à rechercher</translation>
    </message>
    <message>
        <source>No record found</source>
        <translation>Aucun enregistrement trouvé</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Search by</source>
        <translation>Rechercher par</translation>
    </message>
    <message>
        <source>Search text</source>
        <translation>Texte recherché</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>posClass</name>
    <message>
        <source>Please add some items to print</source>
        <translation>Ajoutez des articles avant d&apos;imprimer</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation>Rien à enregistrer</translation>
    </message>
    <message>
        <source>Please print the bill first before you save this bill?</source>
        <translation>Imprimez le ticket avant de l&apos;enregistrer. Enregistrer ce ticket ?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>Bill saved Successfully</source>
        <translation>Ticket enregistré avec succès</translation>
    </message>
    <message>
        <source>No cash drawer is set</source>
        <translation>Aucun tiroir-caisse n&apos;est configuré</translation>
    </message>
    <message>
        <source>Are you sure you want to clear without saving the bill?</source>
        <translation>Voulez-vous vraiment effacer sans enregistrer le ticket ?</translation>
    </message>
    <message>
        <source>No product with code %1</source>
        <translation>Aucun article avec le code %1</translation>
    </message>
    <message>
        <source>Loose Item Price must be required</source>
        <translation>Le prix de l&apos;article libre est obligatoire</translation>
    </message>
    <message>
        <source>Price must be a number</source>
        <translation>Le prix doit être un nombre</translation>
    </message>
    <message>
        <source>Tax must be a number</source>
        <translation>La TVA doit être un nombre</translation>
    </message>
    <message>
        <source>Nothing to delete</source>
        <translation>Rien à supprimer</translation>
    </message>
    <message>
        <source>Please select an item to delete</source>
        <translation>Sélectionnez un article à supprimer</translation>
    </message>
    <message>
        <source>Kestrova Point of Sale System</source>
        <translation>Système de caisse Kestrova</translation>
    </message>
    <message>
        <source>Welcome to Kestrova Point of Sale System		 Date: %1		 Time: %2</source>
        <translation>Bienvenue dans le système de caisse Kestrova		 Date : %1		 Heure : %2</translation>
    </message>
    <message>
        <source>Loose Item</source>
        <translation>Article libre</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Tax%</source>
        <translation>TVA%</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qté</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>TVA %</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>TVA</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Reçu</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>Sous-total</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Method of Payment</source>
        <translation>Mode de paiement</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Montant reçu</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Monnaie</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Payer</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>%1 | Kestrova Point of Sale System
For any Technical Issue contact: %2</source>
        <translation>%1 | Système de caisse Kestrova
Pour tout problème technique, contactez : %2</translation>
    </message>
    <message>
        <source>Are you sure you want to logout without saving the bill?</source>
        <translation>Voulez-vous vraiment vous déconnecter sans enregistrer le ticket ?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit without saving the bill?</source>
        <translation>Voulez-vous vraiment quitter sans enregistrer le ticket ?</translation>
    </message>
    <message>
        <source>Please add some items to pay</source>
        <translation>Ajoutez des articles avant de payer</translation>
    </message>
</context>
</TS>
