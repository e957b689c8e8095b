<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>Dialogs</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Sí</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Approval</source>
        <translation>Autorización</translation>
    </message>
    <message>
        <source>Employee ID</source>
        <translation>ID de empleado</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
</context>
<context>
    <name>Guard</name>
    <message>
        <source>Error due to : </source>
        <translation>Error debido a: </translation>
    </message>
</context>
<context>
    <name>Kestrova</name>
    <message>
        <source>Kestrova Point of Sale System</source>
        <translation>Sistema de punto de venta Kestrova</translation>
    </message>
    <message>
        <source>Welcome to Kestrova Point of Sale System		Version 10		 Date: %1		 Time: %2</source>
        <translation>Bienvenido al sistema de punto de venta Kestrova		Versión 10		 Fecha: %1		 Hora: %2</translation>
    </message>
    <message>
        <source>Welcome to Kestrova Point of Sale System		 Date: %1		 Time: %2</source>
        <translation>Bienvenido al sistema de punto de venta Kestrova		 Fecha: %1		 Hora: %2</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Store Info</source>
        <translation>Tienda</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>Products</source>
        <translation>Productos</translation>
    </message>
    <message>
        <source>Sales</source>
        <translation>Ventas</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Cash Up</source>
        <translation>Cierre de caja</translation>
    </message>
</context>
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
<context>
    <name>Look</name>
    <message>
        <source>Logout</source>
        <translation>Cerrar sesión</translation>
    </message>
</context>
<context>
    <name>Payment</name>
    <message>
        <source>Cash</source>
        <translation>Efectivo</translation>
    </message>
    <message>
        <source>Visa Card</source>
        <translation>Tarjeta Visa</translation>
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
        <translation>Recibo no impreso: </translation>
    </message>
    <message>
        <source>Cash drawer not opened: </source>
        <translation>Cajón no abierto: </translation>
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
        <translation>Cant. Artículo Importe</translation>
    </message>
    <message>
        <source>Sub-Total: %1</source>
        <translation>Subtotal: %1</translation>
    </message>
    <message>
        <source>Tax: %1</source>
        <translation>Impuesto: %1</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total: %1</translation>
    </message>
    <message>
        <source>Receipt %1</source>
        <translation>Recibo %1</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Tax %1%: %2 %3</source>
        <translation>Impuesto %1 %: %2 %3</translation>
    </message>
    <message>
        <source>X report</source>
        <translation>Informe X</translation>
    </message>
    <message>
        <source>Z report %1</source>
        <translation>Informe Z %1</translation>
    </message>
    <message>
        <source>Z report %1 Copy</source>
        <translation>Informe Z %1 Copia</translation>
    </message>
    <message>
        <source>Till: %1</source>
        <translation>Caja: %1</translation>
    </message>
    <message>
        <source>Closed: %1</source>
        <translation>Cierre: %1</translation>
    </message>
    <message>
        <source>User: %1</source>
        <translation>Usuario: %1</translation>
    </message>
    <message>
        <source>No payments</source>
        <translation>Sin pagos</translation>
    </message>
    <message>
        <source>From: %1</source>
        <translation>Desde: %1</translation>
    </message>
    <message>
        <source>To: %1</source>
        <translation>Hasta: %1</translation>
    </message>
    <message>
        <source>Bills: %1</source>
        <translation>Facturas: %1</translation>
    </message>
    <message>
        <source>1 payment could not be read</source>
        <translation>1 pago ilegible</translation>
    </message>
    <message>
        <source>%1 payments could not be read</source>
        <translation>%1 pagos ilegibles</translation>
    </message>
    <message>
        <source>No Sale: %1</source>
        <translation>Sin venta: %1</translation>
    </message>
    <message>
        <source>Opening Float: %1</source>
        <translation>Fondo inicial: %1</translation>
    </message>
    <message>
        <source>Expected Cash: %1</source>
        <translation>Efectivo esperado: %1</translation>
    </message>
    <message>
        <source>Counted Cash: %1</source>
        <translation>Efectivo contado: %1</translation>
    </message>
    <message>
        <source>Difference: %1</source>
        <translation>Diferencia: %1</translation>
    </message>
    <message>
        <source>Journal: %1 to %2</source>
        <translation>Diario: %1 a %2</translation>
    </message>
    <message>
        <source>Grand Total Sales: %1</source>
        <translation>Total general de ventas: %1</translation>
    </message>
    <message>
        <source>Grand Total Refunds: %1</source>
        <translation>Total general de devoluciones: %1</translation>
    </message>
    <message>
        <source>Test receipt for %1</source>
        <translation>Recibo de prueba para %1</translation>
    </message>
    <message>
        <source>Paper %1 mm, PDF page</source>
        <translation>Papel %1 mm, página PDF</translation>
    </message>
    <message>
        <source>Paper %1 mm, %2 dots a line</source>
        <translation>Papel %1 mm, %2 puntos por línea</translation>
    </message>
    <message>
        <source>Refund of Receipt %1</source>
        <translation>Reembolso del recibo %1</translation>
    </message>
    <message>
        <source>Refund Method: %1</source>
        <translation>Forma de reembolso: %1</translation>
    </message>
    <message>
        <source>Reason: %1</source>
        <translation>Motivo: %1</translation>
    </message>
</context>
<context>
    <name>Reason</name>
    <message>
        <source>Returned</source>
        <translation>Devuelto</translation>
    </message>
    <message>
        <source>Damaged</source>
        <translation>Dañado</translation>
    </message>
    <message>
        <source>Wrong item</source>
        <translation>Equivocado</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
</context>
<context>
    <name>RecordForm</name>
    <message>
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>Do you really want to delete?</source>
        <translation>¿Realmente desea eliminar?</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Select Search by option</source>
        <translation>Seleccione una opción de búsqueda</translation>
    </message>
    <message>
        <source>Search input should be required</source>
        <translation>Introduzca un texto de búsqueda</translation>
    </message>
    <message>
        <source>No record found</source>
        <translation>No se encontró ningún registro</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Search by</source>
        <translation>Buscar por</translation>
    </message>
    <message>
        <source>Search text</source>
        <translation>Texto de búsqueda</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>SearchColumn</name>
    <message>
        <source>pd_category</source>
        <translation>Categoría</translation>
    </message>
    <message>
        <source>pd_name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>bill_date</source>
        <translation>Fecha</translation>
    </message>
</context>
<context>
    <name>Status</name>
    <message>
        <source>Active</source>
        <translation>Activo</translation>
    </message>
    <message>
        <source>Inactive</source>
        <translation>Inactivo</translation>
    </message>
</context>
<context>
    <name>UserType</name>
    <message>
        <source>Employee</source>
        <translation>Empleado</translation>
    </message>
    <message>
        <source>Admin</source>
        <translation>Administrador</translation>
    </message>
</context>
<context>
    <name>cashupClass</name>
    <message>
        <source>1 payment could not be read</source>
        <translation>1 pago ilegible</translation>
    </message>
    <message>
        <source>%1 payments could not be read</source>
        <translation>%1 pagos ilegibles</translation>
    </message>
    <message>
        <source>Kestrova Cash Up</source>
        <translation>Kestrova Cierre de caja</translation>
    </message>
    <message>
        <source>This database keeps no payments yet: run pos_setup --upgrade</source>
        <translation>Esta base de datos aún no guarda pagos: ejecute pos_setup --upgrade</translation>
    </message>
    <message>
        <source>Cash Up</source>
        <translation>Cierre de caja</translation>
    </message>
    <message>
        <source>Till</source>
        <translation>Caja</translation>
    </message>
    <message>
        <source>Since the last close</source>
        <translation>Desde el último cierre</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Opening Float</source>
        <translation>Fondo inicial</translation>
    </message>
    <message>
        <source>Counted Cash</source>
        <translation>Efectivo contado</translation>
    </message>
    <message>
        <source>Expected Cash</source>
        <translation>Efectivo previsto</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Print X Report</source>
        <translation>Imprimir informe X</translation>
    </message>
    <message>
        <source>Close Till</source>
        <translation>Cerrar caja</translation>
    </message>
    <message>
        <source>No.</source>
        <translation>N.º</translation>
    </message>
    <message>
        <source>Closed At</source>
        <translation>Cerrada el</translation>
    </message>
    <message>
        <source>User</source>
        <translation>Usuario</translation>
    </message>
    <message>
        <source>Expected</source>
        <translation>Previsto</translation>
    </message>
    <message>
        <source>Counted</source>
        <translation>Contado</translation>
    </message>
    <message>
        <source>No Sale</source>
        <translation>Sin venta</translation>
    </message>
    <message>
        <source>Bills</source>
        <translation>Tickets</translation>
    </message>
    <message>
        <source>No payments since the last close</source>
        <translation>Ningún pago desde el último cierre</translation>
    </message>
    <message>
        <source>From %1 to %2</source>
        <translation>Del %1 al %2</translation>
    </message>
    <message>
        <source>Please enter an amount</source>
        <translation>Introduzca un importe</translation>
    </message>
    <message>
        <source>Close the till and print the Z report?</source>
        <translation>¿Cerrar la caja e imprimir el informe Z?</translation>
    </message>
    <message>
        <source>This till was closed in another window since its figures were shown. The new period is shown now: count it and press Close Till again.</source>
        <translation>Esta caja se cerró en otra ventana después de mostrarse sus cifras. Ahora se muestra el nuevo periodo: cuéntelo y pulse de nuevo «Cerrar caja».</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>Till closed</source>
        <translation>Caja cerrada</translation>
    </message>
    <message>
        <source>%1 refunds</source>
        <translation>%1 devoluciones</translation>
    </message>
    <message>
        <source>%1 net</source>
        <translation>%1 neto</translation>
    </message>
    <message>
        <source>Refunds</source>
        <translation>Devoluciones</translation>
    </message>
</context>
<context>
    <name>categoryClass</name>
    <message>
        <source>Kestrova Point of Sales Systen</source>
        <translation>Sistema de punto de venta Kestrova</translation>
    </message>
    <message>
        <source>Manage Product Category</source>
        <translation>Gestionar categorías de productos</translation>
    </message>
    <message>
        <source>Category Code</source>
        <translation>Código de categoría</translation>
    </message>
    <message>
        <source>Category Name</source>
        <translation>Nombre de categoría</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Cat Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Please select category from the list</source>
        <translation>Seleccione una categoría de la lista</translation>
    </message>
    <message>
        <source>Error, please try again</source>
        <translation>Error, inténtelo de nuevo</translation>
    </message>
    <message>
        <source>Category Deleted Successfully</source>
        <translation>Categoría eliminada correctamente</translation>
    </message>
    <message>
        <source>Category Added Successfully</source>
        <translation>Categoría añadida correctamente</translation>
    </message>
    <message>
        <source>Category already present, try different</source>
        <translation>La categoría ya existe, pruebe con otra</translation>
    </message>
    <message>
        <source>All fields should be required</source>
        <translation>Todos los campos son obligatorios</translation>
    </message>
    <message>
        <source>Category Updated Successfully</source>
        <translation>Categoría actualizada correctamente</translation>
    </message>
    <message>
        <source>All fields must be required</source>
        <translation>Todos los campos son obligatorios</translation>
    </message>
</context>
<context>
    <name>posClass</name>
    <message>
        <source>Please add some items to print</source>
        <translation>Añada artículos antes de imprimir</translation>
    </message>
    <message>
        <source>Nothing to save</source>
        <translation>No hay nada que guardar</translation>
    </message>
    <message>
        <source>Please print the bill first before you save this bill?</source>
        <translation>Imprima el ticket antes de guardarlo. ¿Guardar este ticket?</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>Bill saved Successfully</source>
        <translation>Ticket guardado correctamente</translation>
    </message>
    <message>
        <source>No cash drawer is set</source>
        <translation>No hay ningún cajón portamonedas configurado</translation>
    </message>
    <message>
        <source>Are you sure you want to clear without saving the bill?</source>
        <translation>¿Seguro que desea borrar sin guardar el ticket?</translation>
    </message>
    <message>
        <source>No product with code %1</source>
        <translation>Ningún artículo con el código %1</translation>
    </message>
    <message>
        <source>Loose Item Price must be required</source>
        <translation>El precio del artículo libre es obligatorio</translation>
    </message>
    <message>
        <source>Price must be a number</source>
        <translation>El precio debe ser un número</translation>
    </message>
    <message>
        <source>Tax must be a number</source>
        <translation>El impuesto debe ser un número</translation>
    </message>
    <message>
        <source>Nothing to delete</source>
        <translation>No hay nada que eliminar</translation>
    </message>
    <message>
        <source>Please select an item to delete</source>
        <translation>Seleccione un artículo para eliminar</translation>
    </message>
    <message>
        <source>Kestrova Point of Sale System</source>
        <translation>Sistema de punto de venta Kestrova</translation>
    </message>
    <message>
        <source>Welcome to Kestrova Point of Sale System		 Date: %1		 Time: %2</source>
        <translation>Bienvenido al sistema de punto de venta Kestrova		 Fecha: %1		 Hora: %2</translation>
    </message>
    <message>
        <source>Loose Item</source>
        <translation>Artículo libre</translation>
    </message>
    <message>
        <source>Insert</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Tax%</source>
        <translation>IVA%</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>IVA %</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>IVA</translation>
    </message>
    <message>
        <source>Receipt</source>
        <translation>Recibo</translation>
    </message>
    <message>
        <source>Sub Total</source>
        <translation>Subtotal</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Method of Payment</source>
        <translation>Forma de pago</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Entregado</translation>
    </message>
    <message>
        <source>Change</source>
        <translation>Cambio</translation>
    </message>
    <message>
        <source>Pay</source>
        <translation>Cobrar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Remove Item</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Imprimir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Reembolso</translation>
    </message>
    <message>
        <source>%1 | Kestrova Point of Sale System
For any Technical Issue contact: %2</source>
        <translation>%1 | Sistema de punto de venta Kestrova
Para cualquier problema técnico, contacte con: %2</translation>
    </message>
    <message>
        <source>Are you sure you want to logout without saving the bill?</source>
        <translation>¿Seguro que desea cerrar sesión sin guardar el ticket?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit without saving the bill?</source>
        <translation>¿Seguro que desea salir sin guardar el ticket?</translation>
    </message>
    <message>
        <source>Please add some items to pay</source>
        <translation>Añada artículos antes de cobrar</translation>
    </message>
</context>
<context>
    <name>pos_print</name>
    <message>
        <source>POS_PRINTER names no drawer (drawer=2 or drawer=5)</source>
        <translation>POS_PRINTER no indica ningún cajón (drawer=2 o drawer=5)</translation>
    </message>
    <message>
        <source>cannot read %1: %2</source>
        <translation>no se puede leer %1: %2</translation>
    </message>
</context>
<context>
    <name>pos_setup</name>
    <message>
        <source>%1 is not a file.</source>
        <translation>%1 no es un archivo.</translation>
    </message>
    <message>
        <source>%1: the table %2 is not as the program keeps it: %3.</source>
        <translation>%1: la tabla %2 no es como la lleva el programa: %3.</translation>
    </message>
    <message>
        <source>%1 is left as it is.</source>
        <translation>%1 se deja como está.</translation>
    </message>
    <message>
        <source>Added to %1 the index %2.</source>
        <translation>Añadido a %1 el índice %2.</translation>
    </message>
    <message>
        <source>Added to %1 the table %2 and the index %3.</source>
        <translation>Añadidos a %1 la tabla %2 y el índice %3.</translation>
    </message>
    <message>
        <source>Added to %1 the table %2.</source>
        <translation>Añadida a %1 la tabla %2.</translation>
    </message>
    <message>
        <source>Added to %1 the tables %2 and the index %3.</source>
        <translation>Añadidos a %1 las tablas %2 y el índice %3.</translation>
    </message>
    <message>
        <source>Added to %1 the tables %2.</source>
        <translation>Añadidas a %1 las tablas %2.</translation>
    </message>
    <message>
        <source>the database already has the table %1; it is left as it is.</source>
        <translation>la base de datos ya tiene la tabla %1; se deja como está.</translation>
    </message>
    <message>
        <source>the database already has the tables %1; it is left as it is.</source>
        <translation>la base de datos ya tiene las tablas %1; se deja como está.</translation>
    </message>
    <message>
        <source>--import copies into a server database: give --db a connection string or postgresql:// URI.</source>
        <translation>--import copia a una base de datos de servidor: dé a --db una cadena de conexión o un URI postgresql://.</translation>
    </message>
    <message>
        <source>Copied %1 to the server, rows per table: %2.</source>
        <translation>%1 copiado al servidor, filas por tabla: %2.</translation>
    </message>
    <message>
        <source>the server database</source>
        <translation>la base de datos del servidor</translation>
    </message>
    <message>
        <source>%1 lacks tables of the program; make a new database with pos_setup instead.</source>
        <translation>%1: faltan tablas del programa; cree en su lugar una base de datos nueva con pos_setup.</translation>
    </message>
    <message>
        <source>%1 already has the tables bill_payment and cash_count; nothing added.</source>
        <translation>%1 ya tiene las tablas bill_payment y cash_count; no se ha añadido nada.</translation>
    </message>
    <message>
        <source>The server database</source>
        <translation>La base de datos del servidor</translation>
    </message>
    <message>
        <source>--backup and --restore work on a pos.db file; back a server database up with its own tools (pg_dump).</source>
        <translation>--backup y --restore trabajan con un archivo pos.db; haga la copia de una base de datos de servidor con sus propias herramientas (pg_dump).</translation>
    </message>
    <message>
        <source>Backed up %1 to %2; the copy passed the integrity check.</source>
        <translation>Copia de %1 guardada en %2; la copia ha superado la comprobación de integridad.</translation>
    </message>
    <message>
        <source>Restored %1 from %2; it passed the integrity check.</source>
        <translation>%1 restaurado desde %2; ha superado la comprobación de integridad.</translation>
    </message>
    <message>
        <source>no administrator password given (set POS_ADMIN_PASSWORD or run it on a terminal).</source>
        <translation>no se ha dado ninguna contraseña de administrador (defina POS_ADMIN_PASSWORD o ejecútelo en un terminal).</translation>
    </message>
    <message>
        <source>Password for the first administrator: </source>
        <translation>Contraseña del primer administrador: </translation>
    </message>
    <message>
        <source>The password must not be empty.</source>
        <translation>La contraseña no puede estar vacía.</translation>
    </message>
    <message>
        <source>The same password again: </source>
        <translation>La misma contraseña otra vez: </translation>
    </message>
    <message>
        <source>The two passwords differ.</source>
        <translation>Las dos contraseñas no coinciden.</translation>
    </message>
    <message>
        <source>Created the tables on the server with the administrator &apos;%1&apos; and a demo catalogue.</source>
        <translation>Tablas creadas en el servidor con el administrador &apos;%1&apos; y un catálogo de demostración.</translation>
    </message>
    <message>
        <source>Created the tables on the server with the administrator &apos;%1&apos;.</source>
        <translation>Tablas creadas en el servidor con el administrador &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>%1 already exists; it is left as it is.</source>
        <translation>%1 ya existe; se deja como está.</translation>
    </message>
    <message>
        <source>cannot create %1: %2</source>
        <translation>no se puede crear %1: %2</translation>
    </message>
    <message>
        <source>Created %1 with the administrator &apos;%2&apos; and a demo catalogue.</source>
        <translation>%1 creado con el administrador &apos;%2&apos; y un catálogo de demostración.</translation>
    </message>
    <message>
        <source>Created %1 with the administrator &apos;%2&apos;.</source>
        <translation>%1 creado con el administrador &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>%1 is not a database of the program: %2</source>
        <translation>%1 no es una base de datos del programa: %2</translation>
    </message>
    <message>
        <source>%1 has no journal; pos_setup --upgrade adds it.</source>
        <translation>%1 no tiene diario; pos_setup --upgrade lo añade.</translation>
    </message>
</context>
<context>
    <name>productClass</name>
    <message>
        <source>Empty</source>
        <translation>Vacío</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Kestrovr Point of Sale</source>
        <translation>Punto de venta Kestrova</translation>
    </message>
    <message>
        <source>P ID</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Category</source>
        <translation>Cat.</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Tax</source>
        <translation>Imp.</translation>
    </message>
    <message>
        <source>Select Product from the List</source>
        <translation>Seleccione un producto de la lista</translation>
    </message>
    <message>
        <source>Invalid Product</source>
        <translation>Producto no válido</translation>
    </message>
    <message>
        <source>Product Deleted Successfully</source>
        <translation>Producto eliminado correctamente</translation>
    </message>
    <message>
        <source>Manage Product Details</source>
        <translation>Gestionar productos</translation>
    </message>
    <message>
        <source>Product Code</source>
        <translation>Código</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Search Product</source>
        <translation>Buscar producto</translation>
    </message>
    <message>
        <source>Product Added Successfully</source>
        <translation>Producto añadido correctamente</translation>
    </message>
    <message>
        <source>Product already present, try different</source>
        <translation>El producto ya existe, pruebe con otro</translation>
    </message>
    <message>
        <source>Category, Code, Name and Price fields are required</source>
        <translation>Categoría, código, nombre y precio son obligatorios</translation>
    </message>
    <message>
        <source>Product Updated Successfully</source>
        <translation>Producto actualizado correctamente</translation>
    </message>
    <message>
        <source>Please select product from list</source>
        <translation>Seleccione un producto de la lista</translation>
    </message>
</context>
<context>
    <name>refundClass</name>
    <message>
        <source>No such receipt</source>
        <translation>No existe ese recibo</translation>
    </message>
    <message>
        <source>Nothing left to refund</source>
        <translation>No queda nada por reembolsar</translation>
    </message>
    <message>
        <source>Please select an item to refund</source>
        <translation>Seleccione un artículo para reembolsar</translation>
    </message>
    <message>
        <source>A refund cannot be refunded</source>
        <translation>Un reembolso no se puede reembolsar</translation>
    </message>
    <message>
        <source>This bill was saved before payments were kept</source>
        <translation>Esta cuenta se guardó antes de que se registraran los pagos</translation>
    </message>
    <message>
        <source>This item was already refunded</source>
        <translation>Este artículo ya fue reembolsado</translation>
    </message>
    <message>
        <source>This database keeps no refunds yet: run pos_setup --upgrade</source>
        <translation>Esta base de datos aún no guarda reembolsos: ejecute pos_setup --upgrade</translation>
    </message>
    <message>
        <source>Kestrova Refund</source>
        <translation>Kestrova Reembolso</translation>
    </message>
    <message>
        <source>Refund</source>
        <translation>Reembolso</translation>
    </message>
    <message>
        <source>Receipt No.</source>
        <translation>N.º de recibo</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Qty</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>Tax %</source>
        <translation>IVA %</translation>
    </message>
    <message>
        <source>Refunded</source>
        <translation>Reembolsado</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motivo</translation>
    </message>
    <message>
        <source>Refund Method</source>
        <translation>Forma de reembolso</translation>
    </message>
    <message>
        <source>Sold %1 at %2, %3</source>
        <translation>Venta %1 en %2, %3</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Éxito</translation>
    </message>
    <message>
        <source>Refund saved</source>
        <translation>Reembolso guardado</translation>
    </message>
</context>
<context>
    <name>salesClass</name>
    <message>
        <source>Total Qty</source>
        <translation>Cant. total</translation>
    </message>
    <message>
        <source>Total Amount</source>
        <translation>Importe total</translation>
    </message>
    <message>
        <source>ID</source>
        <translation>ID</translation>
    </message>
    <message>
        <source>bill_no</source>
        <translation>N.º ticket</translation>
    </message>
    <message>
        <source>bill_date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>item_name</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>bill_qty</source>
        <translation>Cant.</translation>
    </message>
    <message>
        <source>bill_amount</source>
        <translation>Importe</translation>
    </message>
    <message>
        <source>bill_tax %</source>
        <translation>IVA %</translation>
    </message>
    <message>
        <source>Kestrova Pont of Sale System</source>
        <translation>Sistema de punto de venta Kestrova</translation>
    </message>
    <message>
        <source>Search Sales</source>
        <translation>Buscar ventas</translation>
    </message>
    <message>
        <source>Item Name</source>
        <translation>Artículo</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Save to Excel</source>
        <translation>Guardar Excel</translation>
    </message>
    <message>
        <source>Sales Details</source>
        <translation>Detalle de ventas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select Search by option</source>
        <translation>Elija un criterio de búsqueda</translation>
    </message>
    <message>
        <source>No record found</source>
        <translation>No se encontró ningún registro</translation>
    </message>
    <message>
        <source>Searching ... %1 lines found</source>
        <translation>Buscando … %1 líneas encontradas</translation>
    </message>
    <message>
        <source>The grid holds %1 lines, but a worksheet takes at most %2 below its header row. Narrow the search and save again.</source>
        <translation>La tabla tiene %1 líneas, pero una hoja de cálculo admite como máximo %2 bajo su fila de encabezado. Acote la búsqueda y vuelva a guardar.</translation>
    </message>
    <message>
        <source>Save Treeview Data</source>
        <translation>Guardar los datos de la tabla</translation>
    </message>
    <message>
        <source>Excel (*.xlsx)</source>
        <translation>Excel (*.xlsx)</translation>
    </message>
    <message>
        <source>Please choose a location to save the file.</source>
        <translation>Elija dónde guardar el archivo.</translation>
    </message>
    <message>
        <source>Saving to Excel ...</source>
        <translation>Guardando en Excel …</translation>
    </message>
    <message>
        <source>Could not save &quot;%1&quot;: %2</source>
        <translation>No se pudo guardar «%1»: %2</translation>
    </message>
</context>
<context>
    <name>storeClass</name>
    <message>
        <source>Kestrova Pont of Sale System</source>
        <translation>Sistema de punto de venta Kestrova</translation>
    </message>
    <message>
        <source>Store ID</source>
        <translation>N.º tienda</translation>
    </message>
    <message>
        <source>Store ID to search for</source>
        <translation>El número de tienda que se busca</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Store Details</source>
        <translation>Datos de la tienda</translation>
    </message>
    <message>
        <source>Store ID of the picked row, read-only</source>
        <translation>Número de tienda de la fila elegida, solo lectura</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>License No</source>
        <translation>N.º licencia</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Store ID.</source>
        <translation>N.º tienda</translation>
    </message>
    <message>
        <source>Store Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Store License</source>
        <translation>Licencia</translation>
    </message>
    <message>
        <source>Store Info Updated Successfully</source>
        <translation>Datos de la tienda actualizados</translation>
    </message>
    <message>
        <source>Invalid Store ID.</source>
        <translation>Número de tienda no válido</translation>
    </message>
    <message>
        <source>Store ID. must be required</source>
        <translation>El número de tienda es obligatorio</translation>
    </message>
    <message>
        <source>No record found</source>
        <translation>No se encontró ningún registro</translation>
    </message>
    <message>
        <source>Store ID. should be required</source>
        <translation>El número de tienda es obligatorio</translation>
    </message>
</context>
<context>
    <name>userClass</name>
    <message>
        <source>Kestrova Payroll System</source>
        <translation>Gestión de personal Kestrova</translation>
    </message>
    <message>
        <source>Search User</source>
        <translation>Buscar usuario</translation>
    </message>
    <message>
        <source>User Details</source>
        <translation>Datos del usuario</translation>
    </message>
    <message>
        <source>User ID</source>
        <translation>ID usuario</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>User Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Email</source>
        <translation>Correo</translation>
    </message>
    <message>
        <source>Contact</source>
        <translation>Contacto</translation>
    </message>
    <message>
        <source>User ID must be required</source>
        <translation>El ID de usuario es obligatorio</translation>
    </message>
    <message>
        <source>Invalid User ID</source>
        <translation>ID de usuario no válido</translation>
    </message>
    <message>
        <source>User Deleted Successfully</source>
        <translation>Usuario eliminado correctamente</translation>
    </message>
    <message>
        <source>User Added Successfully</source>
        <translation>Usuario añadido correctamente</translation>
    </message>
    <message>
        <source>This user ID already assigned, try different ID</source>
        <translation>Este ID de usuario ya está asignado, pruebe con otro</translation>
    </message>
    <message>
        <source>User ID, Password and Name must be required</source>
        <translation>ID de usuario, contraseña y nombre son obligatorios</translation>
    </message>
    <message>
        <source>User Updated Successfully</source>
        <translation>Usuario actualizado correctamente</translation>
    </message>
    <message>
        <source>Invalid Employee ID</source>
        <translation>ID de empleado no válido</translation>
    </message>
</context>
</TS>
