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
    <message>
        <source>Approval</source>
        <translation>Autorisation</translation>
    </message>
    <message>
        <source>Employee ID</source>
        <translation>ID employé</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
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
    <name>Printing</name>
    <message>
        <source>Receipt not printed: </source>
        <translation>Ticket non imprimé : </translation>
    </message>
    <message>
        <source>Cash drawer not opened: </source>
        <translation>Tiroir-caisse non ouvert : </translation>
    </message>
</context>
<context>
    <name>Printout</name>
    <message>
        <source>%1: %2 %3</source>
        <translation>%1 : %2 %3</translation>
    </message>
    <message>
        <source>Qty Item Amount</source>
        <translation>Qté Article Montant</translation>
    </message>
    <message>
        <source>Sub-Total: %1</source>
        <translation>Sous-total : %1</translation>
    </message>
    <message>
        <source>Tax: %1</source>
        <translation>Taxe : %1</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total : %1</translation>
    </message>
    <message>
        <source>Receipt %1</source>
        <translation>Ticket %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copie</translation>
    </message>
    <message>
        <source>Tax %1%: %2 %3</source>
        <translation>Taxe %1 % : %2 %3</translation>
    </message>
    <message>
        <source>X report</source>
        <translation>Rapport X</translation>
    </message>
    <message>
        <source>Z report %1</source>
        <translation>Rapport Z %1</translation>
    </message>
    <message>
        <source>Z report %1 Copy</source>
        <translation>Rapport Z %1 Copie</translation>
    </message>
    <message>
        <source>Till: %1</source>
        <translation>Caisse : %1</translation>
    </message>
    <message>
        <source>Closed: %1</source>
        <translation>Clôturé le : %1</translation>
    </message>
    <message>
        <source>User: %1</source>
        <translation>Utilisateur : %1</translation>
    </message>
    <message>
        <source>No payments</source>
        <translation>Aucun paiement</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Du : %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>Au : %1</translation>
    </message>
    <message>
        <source>Bills: %1</source>
        <translation>Factures : %1</translation>
    </message>
    <message>
        <source>1 payment could not be read</source>
        <translation>1 paiement illisible</translation>
    </message>
    <message>
        <source>%1 payments could not be read</source>
        <translation>%1 paiements illisibles</translation>
    </message>
    <message>
        <source>No Sale: %1</source>
        <translation>Sans vente : %1</translation>
    </message>
    <message>
        <source>Opening Float: %1</source>
        <translation>Fond de caisse : %1</translation>
    </message>
    <message>
        <source>Expected Cash: %1</source>
        <translation>Espèces attendues : %1</translation>
    </message>
    <message>
        <source>Counted Cash: %1</source>
        <translation>Espèces comptées : %1</translation>
    </message>
    <message>
        <source>Difference: %1</source>
        <translation>Écart : %1</translation>
    </message>
    <message>
        <source>Journal: %1 to %2</source>
        <translation>Journal : %1 à %2</translation>
    </message>
    <message>
        <source>Grand Total Sales: %1</source>
        <translation>Total général des ventes : %1</translation>
    </message>
    <message>
        <source>Grand Total Refunds: %1</source>
        <translation>Total général des remboursements : %1</translation>
    </message>
    <message>
        <source>Test receipt for %1</source>
        <translation>Ticket de test pour %1</translation>
    </message>
    <message>
        <source>Paper %1 mm, PDF page</source>
        <translation>Papier %1 mm, page PDF</translation>
    </message>
    <message>
        <source>Paper %1 mm, %2 dots a line</source>
        <translation>Papier %1 mm, %2 points par ligne</translation>
    </message>
    <message>
        <source>Refund of Receipt %1</source>
        <translation>Remboursement du ticket %1</translation>
    </message>
    <message>
        <source>Refund Method: %1</source>
        <translation>Remboursé en : %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motif : %1</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>Returned</source>
        <translation>Retourné</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Endommagé</translation>
    </message>
    <message>
        <source>Wrong item</source>
        <translation>Mauvais article</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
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
    <name>SearchColumn</name>
    <message>
        <source>pd_category</source>
        <translation>Catégorie</translation>
    </message>
    <message>
        <source>pd_name</source>
        <translation>Nom du produit</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Coordonnées</translation>
    </message>
    <message>
        <source>bill_date</source>
        <translation>Date</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Active</source>
        <translation>Actif</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactif</translation>
    </message>
</context>
<context>
    <name>UserType</name>
    <message>
        <source>Employee</source>
        <translation>Employé</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrateur</translation>
    </message>
</context>
<context>
    <name>cashupClass</name>
    <message>
        <source>1 payment could not be read</source>
        <translation>1 paiement illisible</translation>
    </message>
    <message>
        <source>%1 payments could not be read</source>
        <translation>%1 paiements illisibles</translation>
    </message>
    <message>
        <source>Kestrova Cash Up</source>
        <translation>Kestrova Clôture de caisse</translation>
    </message>
    <message>
        <source>This database keeps no payments yet: run pos_setup --upgrade</source>
        <translation>Cette base de données ne garde pas encore les paiements : lancez pos_setup --upgrade</translation>
    </message>
    <message>
        <source>Cash Up</source>
        <translation>Clôture de caisse</translation>
    </message>
    <message>
        <source>Till</source>
        <translation>Caisse</translation>
    </message>
    <message>
        <source>Since the last close</source>
        <translation>Depuis la clôture</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Opening Float</source>
        <translation>Fond de caisse</translation>
    </message>
    <message>
        <source>Counted Cash</source>
        <translation>Espèces comptées</translation>
    </message>
    <message>
        <source>Expected Cash</source>
        <translation>Espèces prévues</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Print X Report</source>
        <translation>Imprimer rapport X</translation>
    </message>
    <message>
        <source>Close Till</source>
        <translation>Clôturer la caisse</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N°</translation>
    </message>
    <message>
        <source>Closed At</source>
        <translation>Clôturée le</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Utilisateur</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Prévu</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>Compté</translation>
    </message>
    <message>
        <source>No Sale</source>
        <translation>Sans vente</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>Tickets</translation>
    </message>
    <message>
        <source>No payments since the last close</source>
        <translation>Aucun paiement depuis la dernière clôture</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>Du %1 au %2</translation>
    </message>
    <message>
        <source>Please enter an amount</source>
        <translation>Veuillez saisir un montant</translation>
    </message>
    <message>
        <source>Close the till and print the Z report?</source>
        <translation>Clôturer la caisse et imprimer le rapport Z ?</translation>
    </message>
    <message>
        <source>This till was closed in another window since its figures were shown. The new period is shown now: count it and press Close Till again.</source>
        <translation>Cette caisse a été clôturée dans une autre fenêtre depuis l&apos;affichage de ses chiffres. La nouvelle période est affichée : comptez-la et appuyez de nouveau sur « Clôturer la caisse ».</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>Till closed</source>
        <translation>Caisse clôturée</translation>
    </message>
    <message>
        <source>%1 refunds</source>
        <translation>%1 remboursements</translation>
    </message>
    <message>
        <source>%1 net</source>
        <translation>%1 net</translation>
    </message>
    <message>
        <source>Refunds</source>
        <translation>Remboursements</translation>
    </message>
</context>
<context>
    <name>categoryClass</name>
    <message>
        <source>Kestrova Point of Sales Systen</source>
        <translation>Système de caisse Kestrova</translation>
    </message>
    <message>
        <source>Manage Product Category</source>
        <translation>Gérer les catégories de produits</translation>
    </message>
    <message>
        <source>Category Code</source>
        <translation>Code catégorie</translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation>Nom de catégorie</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Cat Code</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Please select category from the list</source>
        <translation>Veuillez choisir une catégorie dans la liste</translation>
    </message>
    <message>
        <source>Error, please try again</source>
        <translation>Erreur, veuillez réessayer</translation>
    </message>
    <message>
        <source>Category Deleted Successfully</source>
        <translation>Catégorie supprimée</translation>
    </message>
    <message>
        <source>Category Added Successfully</source>
        <translation>Catégorie ajoutée</translation>
    </message>
    <message>
        <source>Category already present, try different</source>
        <translation>Cette catégorie existe déjà, choisissez-en une autre</translation>
    </message>
    <message>
        <source>All fields should be required</source>
        <translation>Tous les champs sont obligatoires</translation>
    </message>
    <message>
        <source>Category Updated Successfully</source>
        <translation>Catégorie modifiée</translation>
    </message>
    <message>
        <source>All fields must be required</source>
        <translation>Tous les champs sont obligatoires</translation>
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
        <source>Refund</source>
        <translation>Remboursement</translation>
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
<context>
    <name>pos_print</name>
    <message>
        <source>POS_PRINTER names no drawer (drawer=2 or drawer=5)</source>
        <translation>POS_PRINTER ne désigne aucun tiroir-caisse (drawer=2 ou drawer=5)</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>impossible de lire %1 : %2</translation>
    </message>
</context>
<context>
    <name>pos_setup</name>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 n’est pas un fichier.</translation>
    </message>
    <message>
        <source>%1: the table %2 is not as the program keeps it: %3.</source>
        <translation>%1 : la table %2 n’est pas telle que le programme la tient : %3.</translation>
    </message>
    <message>
        <source>%1 is left as it is.</source>
        <translation>%1 est laissé tel quel.</translation>
    </message>
    <message>
        <source>Added to %1 the index %2.</source>
        <translation>Ajouté à %1 : l’index %2.</translation>
    </message>
    <message>
        <source>Added to %1 the table %2 and the index %3.</source>
        <translation>Ajoutés à %1 : la table %2 et l’index %3.</translation>
    </message>
    <message>
        <source>Added to %1 the table %2.</source>
        <translation>Ajoutée à %1 : la table %2.</translation>
    </message>
    <message>
        <source>Added to %1 the tables %2 and the index %3.</source>
        <translation>Ajoutés à %1 : les tables %2 et l’index %3.</translation>
    </message>
    <message>
        <source>Added to %1 the tables %2.</source>
        <translation>Ajoutées à %1 : les tables %2.</translation>
    </message>
    <message>
        <source>the database already has the table %1; it is left as it is.</source>
        <translation>la base de données a déjà la table %1 ; elle est laissée telle quelle.</translation>
    </message>
    <message>
        <source>the database already has the tables %1; it is left as it is.</source>
        <translation>la base de données a déjà les tables %1 ; elle est laissée telle quelle.</translation>
    </message>
    <message>
        <source>--import copies into a server database: give --db a connection string or postgresql:// URI.</source>
        <translation>--import copie vers une base de données sur serveur : donnez à --db une chaîne de connexion ou une URI postgresql://.</translation>
    </message>
    <message>
        <source>Copied %1 to the server, rows per table: %2.</source>
        <translation>%1 copié sur le serveur, lignes par table : %2.</translation>
    </message>
    <message>
        <source>the server database</source>
        <translation>la base de données du serveur</translation>
    </message>
    <message>
        <source>%1 lacks tables of the program; make a new database with pos_setup instead.</source>
        <translation>%1 : il manque des tables du programme ; créez plutôt une nouvelle base de données avec pos_setup.</translation>
    </message>
    <message>
        <source>%1 already has the tables bill_payment and cash_count; nothing added.</source>
        <translation>%1 a déjà les tables bill_payment et cash_count ; rien n’a été ajouté.</translation>
    </message>
    <message>
        <source>The server database</source>
        <translation>La base de données du serveur</translation>
    </message>
    <message>
        <source>--backup and --restore work on a pos.db file; back a server database up with its own tools (pg_dump).</source>
        <translation>--backup et --restore travaillent sur un fichier pos.db ; sauvegardez une base de données sur serveur avec ses propres outils (pg_dump).</translation>
    </message>
    <message>
        <source>Backed up %1 to %2; the copy passed the integrity check.</source>
        <translation>%1 sauvegardé dans %2 ; la copie a passé le contrôle d’intégrité.</translation>
    </message>
    <message>
        <source>Restored %1 from %2; it passed the integrity check.</source>
        <translation>%1 restauré depuis %2 ; il a passé le contrôle d’intégrité.</translation>
    </message>
    <message>
        <source>no administrator password given (set POS_ADMIN_PASSWORD or run it on a terminal).</source>
        <translation>aucun mot de passe d’administrateur donné (définissez POS_ADMIN_PASSWORD ou lancez-le dans un terminal).</translation>
    </message>
    <message>
        <source>Password for the first administrator: </source>
        <translation>Mot de passe du premier administrateur : </translation>
    </message>
    <message>
        <source>The password must not be empty.</source>
        <translation>Le mot de passe ne doit pas être vide.</translation>
    </message>
    <message>
        <source>The same password again: </source>
        <translation>Le même mot de passe à nouveau : </translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>Les deux mots de passe diffèrent.</translation>
    </message>
    <message>
        <source>Created the tables on the server with the administrator &apos;%1&apos; and a demo catalogue.</source>
        <translation>Tables créées sur le serveur avec l’administrateur &apos;%1&apos; et un catalogue de démonstration.</translation>
    </message>
    <message>
        <source>Created the tables on the server with the administrator &apos;%1&apos;.</source>
        <translation>Tables créées sur le serveur avec l’administrateur &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1 already exists; it is left as it is.</source>
        <translation>%1 existe déjà ; il est laissé tel quel.</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>impossible de créer %1 : %2</translation>
    </message>
    <message>
        <source>Created %1 with the administrator &apos;%2&apos; and a demo catalogue.</source>
        <translation>%1 créé avec l’administrateur &apos;%2&apos; et un catalogue de démonstration.</translation>
    </message>
    <message>
        <source>Created %1 with the administrator &apos;%2&apos;.</source>
        <translation>%1 créé avec l’administrateur &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>%1 is not a database of the program: %2</source>
        <translation>%1 n’est pas une base de données du programme : %2</translation>
    </message>
    <message>
        <source>%1 has no journal; pos_setup --upgrade adds it.</source>
        <translation>%1 n’a pas de journal ; pos_setup --upgrade l’ajoute.</translation>
    </message>
</context>
<context>
    <name>productClass</name>
    <message>
        <source>Empty</source>
        <translation>Aucune</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Kestrovr Point of Sale</source>
        <translation>Caisse Kestrova</translation>
    </message>
    <message>
        <source>P ID</source>
        <translation>Code</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Cat.</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Qté</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Taxe</translation>
    </message>
    <message>
        <source>Select Product from the List</source>
        <translation>Choisissez un produit dans la liste</translation>
    </message>
    <message>
        <source>Invalid Product</source>
        <translation>Produit inconnu</translation>
    </message>
    <message>
        <source>Product Deleted Successfully</source>
        <translation>Produit supprimé</translation>
    </message>
    <message>
        <source>Manage Product Details</source>
        <translation>Gérer les produits</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Code produit</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Search Product</source>
        <translation>Rechercher un produit</translation>
    </message>
    <message>
        <source>Product Added Successfully</source>
        <translation>Produit ajouté</translation>
    </message>
    <message>
        <source>Product already present, try different</source>
        <translation>Ce produit existe déjà, choisissez-en un autre</translation>
    </message>
    <message>
        <source>Category, Code, Name and Price fields are required</source>
        <translation>Catégorie, code, nom et prix sont obligatoires</translation>
    </message>
    <message>
        <source>Product Updated Successfully</source>
        <translation>Produit modifié</translation>
    </message>
    <message>
        <source>Please select product from list</source>
        <translation>Veuillez choisir un produit dans la liste</translation>
    </message>
</context>
<context>
    <name>refundClass</name>
    <message>
        <source>No such receipt</source>
        <translation>Ticket introuvable</translation>
    </message>
    <message>
        <source>Nothing left to refund</source>
        <translation>Plus rien à rembourser</translation>
    </message>
    <message>
        <source>Please select an item to refund</source>
        <translation>Veuillez sélectionner un article à rembourser</translation>
    </message>
    <message>
        <source>A refund cannot be refunded</source>
        <translation>Un remboursement ne peut pas être remboursé</translation>
    </message>
    <message>
        <source>This bill was saved before payments were kept</source>
        <translation>Cette note a été enregistrée avant que les paiements soient conservés</translation>
    </message>
    <message>
        <source>This item was already refunded</source>
        <translation>Cet article a déjà été remboursé</translation>
    </message>
    <message>
        <source>This database keeps no refunds yet: run pos_setup --upgrade</source>
        <translation>Cette base de données ne conserve pas encore les remboursements : lancez pos_setup --upgrade</translation>
    </message>
    <message>
        <source>Kestrova Refund</source>
        <translation>Kestrova Remboursement</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Remboursement</translation>
    </message>
    <message>
        <source>Receipt No.</source>
        <translation>N° de ticket</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Chercher</translation>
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
        <source>Refunded</source>
        <translation>Remboursé</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Refund Method</source>
        <translation>Remboursé en</translation>
    </message>
    <message>
        <source>Sold %1 at %2, %3</source>
        <translation>Vendu le %1 à %2, %3</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>Refund saved</source>
        <translation>Remboursement enregistré</translation>
    </message>
</context>
<context>
    <name>salesClass</name>
    <message>
        <source>Total Qty</source>
        <translation>Qté totale</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Montant total</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>bill_no</source>
        <translation>N° ticket</translation>
    </message>
    <message>
        <source>bill_date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>item_name</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>bill_qty</source>
        <translation>Qté</translation>
    </message>
    <message>
        <source>bill_amount</source>
        <translation>Montant</translation>
    </message>
    <message>
        <source>bill_tax %</source>
        <translation>TVA %</translation>
    </message>
    <message>
        <source>Kestrova Pont of Sale System</source>
        <translation>Système de caisse Kestrova</translation>
    </message>
    <message>
        <source>Search Sales</source>
        <translation>Rechercher des ventes</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>Article</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Save to Excel</source>
        <translation>Export Excel</translation>
    </message>
    <message>
        <source>Sales Details</source>
        <translation>Détail des ventes</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select Search by option</source>
        <translation>Choisissez un critère de recherche</translation>
    </message>
    <message>
        <source>No record found</source>
        <translation>Aucun enregistrement trouvé</translation>
    </message>
    <message>
        <source>Searching ... %1 lines found</source>
        <translation>Recherche … %1 lignes trouvées</translation>
    </message>
    <message>
        <source>The grid holds %1 lines, but a worksheet takes at most %2 below its header row. Narrow the search and save again.</source>
        <translation>La grille contient %1 lignes, mais une feuille de calcul en accepte au plus %2 sous sa ligne d&apos;en-tête. Affinez la recherche et enregistrez de nouveau.</translation>
    </message>
    <message>
        <source>Save Treeview Data</source>
        <translation>Enregistrer les données du tableau</translation>
    </message>
    <message>
        <source>Excel (*.xlsx)</source>
        <translation>Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Please choose a location to save the file.</source>
        <translation>Veuillez choisir où enregistrer le fichier.</translation>
    </message>
    <message>
        <source>Saving to Excel ...</source>
        <translation>Enregistrement Excel …</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>Impossible d&apos;enregistrer « %1 » : %2</translation>
    </message>
</context>
<context>
    <name>storeClass</name>
    <message>
        <source>Kestrova Pont of Sale System</source>
        <translation>Système de caisse Kestrova</translation>
    </message>
    <message>
        <source>Store ID</source>
        <translation>N° magasin</translation>
    </message>
    <message>
        <source>Store ID to search for</source>
        <translation>Le numéro de magasin recherché</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Chercher</translation>
    </message>
    <message>
        <source>Store Details</source>
        <translation>Informations du magasin</translation>
    </message>
    <message>
        <source>Store ID of the picked row, read-only</source>
        <translation>Numéro de magasin de la ligne choisie, en lecture seule</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>License No</source>
        <translation>N° licence</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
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
        <source>Store ID.</source>
        <translation>N° magasin</translation>
    </message>
    <message>
        <source>Store Name</source>
        <translation>Magasin</translation>
    </message>
    <message>
        <source>Store License</source>
        <translation>Licence</translation>
    </message>
    <message>
        <source>Store Info Updated Successfully</source>
        <translation>Informations du magasin modifiées</translation>
    </message>
    <message>
        <source>Invalid Store ID.</source>
        <translation>Numéro de magasin inconnu</translation>
    </message>
    <message>
        <source>Store ID. must be required</source>
        <translation>Le numéro de magasin est obligatoire</translation>
    </message>
    <message>
        <source>No record found</source>
        <translation>Aucun enregistrement trouvé</translation>
    </message>
    <message>
        <source>Store ID. should be required</source>
        <translation>Le numéro de magasin est obligatoire</translation>
    </message>
</context>
<context>
    <name>userClass</name>
    <message>
        <source>Kestrova Payroll System</source>
        <translation>Gestion du personnel Kestrova</translation>
    </message>
    <message>
        <source>Search User</source>
        <translation>Rechercher un utilisateur</translation>
    </message>
    <message>
        <source>User Details</source>
        <translation>Informations de l&apos;utilisateur</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>Identifiant</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>Rôle</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Statut</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Coordonnées</translation>
    </message>
    <message>
        <source>User ID must be required</source>
        <translation>L&apos;identifiant est obligatoire</translation>
    </message>
    <message>
        <source>Invalid User ID</source>
        <translation>Identifiant inconnu</translation>
    </message>
    <message>
        <source>User Deleted Successfully</source>
        <translation>Utilisateur supprimé</translation>
    </message>
    <message>
        <source>User Added Successfully</source>
        <translation>Utilisateur ajouté</translation>
    </message>
    <message>
        <source>This user ID already assigned, try different ID</source>
        <translation>Cet identifiant est déjà attribué, choisissez-en un autre</translation>
    </message>
    <message>
        <source>User ID, Password and Name must be required</source>
        <translation>Identifiant, mot de passe et nom sont obligatoires</translation>
    </message>
    <message>
        <source>User Updated Successfully</source>
        <translation>Utilisateur modifié</translation>
    </message>
    <message>
        <source>Invalid Employee ID</source>
        <translation>Identifiant employé inconnu</translation>
    </message>
</context>
</TS>
